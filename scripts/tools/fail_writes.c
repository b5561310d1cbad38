/* A preload library for the crash trials: writes under one folder fail as they
 * would on a full disk or a read-only mount, without needing either.
 *
 * Why a library and not a real full disk or a read-only mount: the trials run
 * on CI as root, where permissions do not bind and mounting is often refused,
 * and filling a real disk would hurt every other job on the machine. This
 * fails exactly the calls a full or read-only file system fails, only for
 * paths inside the folder named, and leaves reading alone.
 *
 *   DELVE_FAIL_WRITES_UNDER=/abs/folder   the folder (absolute; nothing fails without it)
 *   DELVE_FAIL_WRITES_WITH=ENOSPC|EROFS   how they fail (default ENOSPC)
 *
 * ENOSPC: files open and can be created, but every write into one opened for
 * writing under the folder fails, as on a disk with no free blocks left.
 * EROFS: opening for writing, creating, renaming, linking, unlinking and
 * making folders under the folder fail, as on a read-only mount.
 *
 * Build: gcc -shared -fPIC -O2 -o fail_writes.so fail_writes.c -ldl
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

enum { kMaxTrackedFd = 65536 };

/* Descriptors opened for writing under the folder (ENOSPC mode). */
static volatile unsigned char g_tracked[kMaxTrackedFd];

static const char* Folder(void) {
    const char* folder = getenv("DELVE_FAIL_WRITES_UNDER");
    return folder && folder[0] == '/' ? folder : NULL;
}

static int ReadOnlyMode(void) {
    const char* mode = getenv("DELVE_FAIL_WRITES_WITH");
    return mode && strcmp(mode, "EROFS") == 0;
}

/* The absolute form of `path` as seen from `dirfd` (best effort, no resolving of links). */
static void Absolute(int dirfd, const char* path, char* out, size_t size) {
    if (!path) {
        out[0] = '\0';
        return;
    }
    if (path[0] == '/') {
        snprintf(out, size, "%s", path);
        return;
    }
    char base[PATH_MAX] = "";
    if (dirfd == AT_FDCWD) {
        if (!getcwd(base, sizeof base)) base[0] = '\0';
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        const ssize_t got = readlink(link, base, sizeof base - 1);
        base[got > 0 ? got : 0] = '\0';
    }
    snprintf(out, size, "%s/%s", base, path);
}

static int Under(int dirfd, const char* path) {
    const char* folder = Folder();
    if (!folder || !path) return 0;
    char full[PATH_MAX * 2];
    Absolute(dirfd, path, full, sizeof full);
    size_t length = strlen(folder);
    while (length > 1 && folder[length - 1] == '/') --length;
    return strncmp(full, folder, length) == 0 && (full[length] == '/' || full[length] == '\0');
}

static int Writing(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
}

static void Track(int fd, int on) {
    if (fd >= 0 && fd < kMaxTrackedFd) g_tracked[fd] = (unsigned char)on;
}

static int Tracked(int fd) {
    return fd >= 0 && fd < kMaxTrackedFd && g_tracked[fd];
}

/* The next definition of `name` (the C library's), found once. */
#define REAL(name)                        \
    static __typeof__(&name) real_##name; \
    if (!real_##name) real_##name = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

/* ---- opening ------------------------------------------------------------------------ */

static int OpenAt(int dirfd, const char* path, int flags, mode_t mode) {
    REAL(openat);
    const int guarded = Writing(flags) && Under(dirfd, path);
    if (guarded && ReadOnlyMode()) {
        errno = EROFS;
        return -1;
    }
    const int fd = real_openat(dirfd, path, flags, mode);
    if (fd >= 0) Track(fd, guarded);
    return fd;
}

#define MODE_ARG(flags)                    \
    mode_t mode = 0;                       \
    if ((flags) & (O_CREAT | O_TMPFILE)) { \
        va_list args;                      \
        va_start(args, flags);             \
        mode = va_arg(args, mode_t);       \
        va_end(args);                      \
    }

int open(const char* path, int flags, ...) {
    MODE_ARG(flags);
    return OpenAt(AT_FDCWD, path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    MODE_ARG(flags);
    return OpenAt(AT_FDCWD, path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...) {
    MODE_ARG(flags);
    return OpenAt(dirfd, path, flags, mode);
}
int openat64(int dirfd, const char* path, int flags, ...) {
    MODE_ARG(flags);
    return OpenAt(dirfd, path, flags, mode);
}
int __open_2(const char* path, int flags) {
    return OpenAt(AT_FDCWD, path, flags, 0);
}
int __open64_2(const char* path, int flags) {
    return OpenAt(AT_FDCWD, path, flags, 0);
}
int __openat_2(int dirfd, const char* path, int flags) {
    return OpenAt(dirfd, path, flags, 0);
}
int __openat64_2(int dirfd, const char* path, int flags) {
    return OpenAt(dirfd, path, flags, 0);
}
int creat(const char* path, mode_t mode) {
    return OpenAt(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}
int creat64(const char* path, mode_t mode) {
    return OpenAt(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

static FILE* OpenStream(const char* name, const char* path, const char* how) {
    FILE* (*real)(const char*, const char*) = (FILE * (*)(const char*, const char*)) dlsym(RTLD_NEXT, name);
    const int writing = how && (strchr(how, 'w') || strchr(how, 'a') || strchr(how, '+'));
    const int guarded = writing && Under(AT_FDCWD, path);
    if (guarded && ReadOnlyMode()) {
        errno = EROFS;
        return NULL;
    }
    FILE* file = real(path, how);
    if (file) Track(fileno(file), guarded);
    return file;
}

FILE* fopen(const char* path, const char* how) {
    return OpenStream("fopen", path, how);
}
FILE* fopen64(const char* path, const char* how) {
    return OpenStream("fopen64", path, how);
}

int close(int fd) {
    REAL(close);
    Track(fd, 0);
    return real_close(fd);
}

/* A copy of a descriptor writes where the original does (a shell's "> file"). */
int dup(int fd) {
    REAL(dup);
    const int copy = real_dup(fd);
    if (copy >= 0) Track(copy, Tracked(fd));
    return copy;
}

int dup2(int fd, int copy) {
    REAL(dup2);
    const int got = real_dup2(fd, copy);
    if (got >= 0) Track(got, Tracked(fd));
    return got;
}

int dup3(int fd, int copy, int flags) {
    REAL(dup3);
    const int got = real_dup3(fd, copy, flags);
    if (got >= 0) Track(got, Tracked(fd));
    return got;
}

/* ---- writing (ENOSPC) ------------------------------------------------------------------ */

static int NoSpace(int fd) {
    if (!Tracked(fd)) return 0;
    errno = ENOSPC;
    return 1;
}

ssize_t write(int fd, const void* bytes, size_t count) {
    REAL(write);
    if (count > 0 && NoSpace(fd)) return -1;
    return real_write(fd, bytes, count);
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t at) {
    REAL(pwrite);
    if (count > 0 && NoSpace(fd)) return -1;
    return real_pwrite(fd, bytes, count, at);
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off_t at) {
    REAL(pwrite64);
    if (count > 0 && NoSpace(fd)) return -1;
    return real_pwrite64(fd, bytes, count, at);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    REAL(writev);
    if (count > 0 && NoSpace(fd)) return -1;
    return real_writev(fd, parts, count);
}

int fallocate(int fd, int mode, off_t at, off_t length) {
    REAL(fallocate);
    if (NoSpace(fd)) return -1;
    return real_fallocate(fd, mode, at, length);
}

/* ---- changing names (EROFS) ------------------------------------------------------------ */

static int ReadOnly(int dirfd, const char* path) {
    if (!ReadOnlyMode() || !Under(dirfd, path)) return 0;
    errno = EROFS;
    return 1;
}

int rename(const char* from, const char* to) {
    REAL(rename);
    if (ReadOnly(AT_FDCWD, from) || ReadOnly(AT_FDCWD, to)) return -1;
    return real_rename(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    REAL(renameat);
    if (ReadOnly(fromDir, from) || ReadOnly(toDir, to)) return -1;
    return real_renameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    REAL(renameat2);
    if (ReadOnly(fromDir, from) || ReadOnly(toDir, to)) return -1;
    return real_renameat2(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) {
    REAL(link);
    if (ReadOnly(AT_FDCWD, to)) return -1;
    return real_link(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    REAL(linkat);
    if (ReadOnly(toDir, to)) return -1;
    return real_linkat(fromDir, from, toDir, to, flags);
}

int symlink(const char* target, const char* path) {
    REAL(symlink);
    if (ReadOnly(AT_FDCWD, path)) return -1;
    return real_symlink(target, path);
}

int unlink(const char* path) {
    REAL(unlink);
    if (ReadOnly(AT_FDCWD, path)) return -1;
    return real_unlink(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
    REAL(unlinkat);
    if (ReadOnly(dirfd, path)) return -1;
    return real_unlinkat(dirfd, path, flags);
}

int rmdir(const char* path) {
    REAL(rmdir);
    if (ReadOnly(AT_FDCWD, path)) return -1;
    return real_rmdir(path);
}

int mkdir(const char* path, mode_t mode) {
    REAL(mkdir);
    if (ReadOnly(AT_FDCWD, path)) return -1;
    return real_mkdir(path, mode);
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
    REAL(mkdirat);
    if (ReadOnly(dirfd, path)) return -1;
    return real_mkdirat(dirfd, path, mode);
}

int truncate(const char* path, off_t length) {
    REAL(truncate);
    if (ReadOnly(AT_FDCWD, path)) return -1;
    return real_truncate(path, length);
}
