/*
 * Puts a layer between SQLite and its default file system layer that passes calls on but can make
 * writes, truncations and syncs return a chosen error. The constructor copies the default layer,
 * swaps in its own open and path functions and registers the copy as the new default. Each file
 * opened through it is a File holding the real one, to which the functions in Methods forward. The
 * fault and both layers are globals, so only one FaultyDisk may exist at a time, and a fault
 * reaches all its open files at once.
 */
#include "FaultyDisk.h"

#include <cstring>
#include <new>

namespace save::testing {
namespace {

int g_fault = SQLITE_OK;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// base must stay the first member: SQLite knows only a sqlite3_file pointer, and Real casts it
// back to File.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// Frees the real file that Open allocated. The File around it is SQLite's own memory and is not
// freed here.
int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return rc;
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), out, n, at);
}
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    // Returning before the real call leaves the bytes on disk as they were. Reads have no such
    // check, so stored data can still be read during a fault.
    if (g_fault != SQLITE_OK) return g_fault;
    return Real(f)->pMethods->xWrite(Real(f), in, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (g_fault != SQLITE_OK) return g_fault;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (g_fault != SQLITE_OK) return g_fault;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1: without shared memory, SQLite keeps to the rollback journal these stores use.
const sqlite3_io_methods Methods = {
    1,
    &Close,
    &Read,
    &Write,
    &Truncate,
    &Sync,
    &FileSize,
    &Lock,
    &Unlock,
    &CheckReservedLock,
    &FileControl,
    &SectorSize,
    &DeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<File*>(file);
    // SQLite calls xClose after a failed open only if pMethods is set, so it stays null until the
    // real file is open.
    wrapper->base.pMethods = nullptr;
    // The main database still opens, even with the create flag. Only other files to be created are
    // refused, so a store opens and its writes then fail at the journal.
    if (g_fault == SQLITE_CANTOPEN && (flags & SQLITE_OPEN_CREATE) &&
        !(flags & SQLITE_OPEN_MAIN_DB))
        return SQLITE_CANTOPEN;
    auto* real = static_cast<sqlite3_file*>(sqlite3_malloc(g_real->szOsFile));
    if (!real) return SQLITE_NOMEM;
    // Zeroing lets the failure path below tell whether the real layer set pMethods and so needs a
    // close.
    std::memset(real, 0, static_cast<std::size_t>(g_real->szOsFile));
    const int rc = g_real->xOpen(g_real, name, real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (real->pMethods) real->pMethods->xClose(real);
        sqlite3_free(real);
        return rc;
    }
    wrapper->real = real;
    wrapper->base.pMethods = &Methods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    // The real layer gets its own sqlite3_vfs, not the wrapper SQLite passed in.
    return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}

}  // namespace

FaultyDisk::FaultyDisk() {
    sqlite3_initialize();
    // Has to come before the registration below, after which the default would be the wrapper
    // itself and its calls would go round in circles.
    g_real = sqlite3_vfs_find(nullptr);
    // The copy keeps the path limit, the private data and the functions not replaced below, such
    // as those for time and randomness.
    g_vfs = *g_real;
    // Version 1 tells SQLite not to use the newer function pointers that came along with the copy.
    g_vfs.iVersion = 1;
    g_vfs.szOsFile = static_cast<int>(sizeof(File));
    g_vfs.zName = "faulty-disk";
    g_vfs.pNext = nullptr;
    g_vfs.xOpen = &Open;
    g_vfs.xDelete = &Delete;
    g_vfs.xAccess = &Access;
    g_vfs.xFullPathname = &FullPathname;
    g_fault = SQLITE_OK;
    sqlite3_vfs_register(&g_vfs, 1);
}

FaultyDisk::~FaultyDisk() {
    g_fault = SQLITE_OK;
    sqlite3_vfs_unregister(&g_vfs);
    // After the default layer is removed SQLite picks another by itself, so the real one is made
    // the default explicitly.
    sqlite3_vfs_register(g_real, 1);
}

void FaultyDisk::Set(int fault) {
    g_fault = fault;
}

int FaultyDisk::Fault() {
    return g_fault;
}

}  // namespace save::testing
