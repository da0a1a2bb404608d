/*
 * Keeps a tree of named keys and typed values in SQLite, one database per root, and works out
 * where those files live. A store call picks the Hive of its root, whose Read or Write takes the
 * mutex, opens the connection if needed and runs the call's lambda inside a Transaction. The
 * lambda resolves the path with FindKey and runs SQL through Statement; a failed step throws
 * RegistryError, and unwinding rolls the work back. Begin and End join several calls of one thread
 * into one transaction, with depth_ telling the calls between them to nest. Names keep their
 * spelling but are matched by folded form.
 */
#include "sqlite_registry_store.h"

#include <sqlite3.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/foundations/case_mapping.h"

namespace vrk {

namespace {

// Serves both as SQLite's own wait for a lock and as the limit of the retry loop in Prepare.
constexpr int kBusyTimeoutMs = 30000;
// Must match the id in the INSERT that seeds the keys table, since each path walk starts from this
// row.
constexpr std::int64_t kRootId = 1;
// The schema script in Prepare writes this number as a literal, so the two have to change
// together.
constexpr int kSchemaVersion = 1;

// Stored type codes: the registry's own numbers (REG_SZ, REG_BINARY, REG_DWORD).
constexpr int kTypeString = 1;
constexpr int kTypeBinary = 3;
constexpr int kTypeInteger = 4;

// sqlite3_errmsg describes the connection's latest call, so this has to run before anything else
// uses the connection.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw RegistryError("registry store: " + what + ": " + (db ? sqlite3_errmsg(db) : "cannot open"));
}

// One prepared statement.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db, "prepare");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameter indexes count from 1, while the column indexes of Int and Blob count from 0.
  Statement& Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
    return *this;
  }
  // Text of the engine is bound as a blob: its bytes are Windows-1250, not UTF-8.
  Statement& BindBlob(int index, std::string_view bytes) {
    // A null pointer would bind SQL NULL, which fails the NOT NULL columns and equals nothing in a
    // WHERE clause. Pointing at a real byte with length 0 binds an empty blob, so an empty value
    // name can be stored and found.
    static const char kEmpty = 0;
    const void* data = bytes.empty() ? &kEmpty : bytes.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so callers may pass a temporary such
    // as the result of Fold.
    if (sqlite3_bind_blob(stmt_, index, data, static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK)
      Fail(db_, "bind");
    return *this;
  }
  // Steps once: true when a row is ready, false when done.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
  }
  // A statement that has returned a row can't be bound again until it is reset. The result of
  // sqlite3_reset is not checked because it only repeats the error of the last step.
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  std::int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }
  std::string Blob(int column) {
    // SQLite returns a null pointer for a zero-length blob, so null here means an empty string and
    // not an error.
    const void* data = sqlite3_column_blob(stmt_, column);
    int n = sqlite3_column_bytes(stmt_, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(n)) : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, sql);
}

// A transaction that rolls back unless committed. A write transaction takes
// the write lock at once (waiting for other writers up to the busy timeout).
// Inside a caller's transaction (nested) a write is a savepoint of it and a
// read needs nothing of its own.
class Transaction {
 public:
  // Writes start IMMEDIATE because the calls look up a key before they change anything: a deferred
  // transaction would have to upgrade from reader to writer, and SQLite can refuse that without
  // waiting if another process has written meanwhile.
  Transaction(sqlite3* db, bool write, bool nested = false) : db_(db), write_(write), nested_(nested) {
    if (!nested_)
      Exec(db, write ? "BEGIN IMMEDIATE" : "BEGIN");
    else if (write_)
      Exec(db, "SAVEPOINT one_call");
  }
  ~Transaction() {
    if (done_) return;
    if (!nested_) {
      // Plain sqlite3_exec, since Exec could throw, and a destructor may be running during
      // unwinding.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    } else if (write_) {
      // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it removes
      // it, and the caller's outer transaction goes on.
      sqlite3_exec(db_, "ROLLBACK TO one_call", nullptr, nullptr, nullptr);
      sqlite3_exec(db_, "RELEASE one_call", nullptr, nullptr, nullptr);
    }
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    if (!nested_)
      Exec(db_, "COMMIT");
    else if (write_)
      Exec(db_, "RELEASE one_call");
    // Reached only when the commit succeeded; if Exec throws, the destructor still rolls back.
    done_ = true;
  }

 private:
  sqlite3* db_;
  bool write_;
  bool nested_;
  bool done_ = false;
};

// The same folding has to be used for storing and for looking up, because the unique index on keys
// and the primary key of vals are built on its result.
std::string Fold(std::string_view name) { return LowerCase1250(name); }

// The id of a key, or nothing when it is missing.
std::optional<std::int64_t> FindKey(sqlite3* db, const RegistryPath& path) {
  // Each path element is looked up under the id found for the one before: for A\B, the row of A
  // under id 1 gives the parent for the search for B. An empty path is the root itself.
  std::int64_t id = kRootId;
  if (path.empty()) return id;
  Statement st(db, "SELECT id FROM keys WHERE parent = ?1 AND folded = ?2");
  for (const auto& name : path) {
    st.Reset();
    st.Bind(1, id).BindBlob(2, Fold(name));
    if (!st.Step()) return std::nullopt;
    id = st.Int(0);
  }
  return id;
}

// Makes the folder of a database (and missing folders above it) private to the user.
void MakeFolders(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return;
  // Parents come first. The recursion ends at an existing folder or, for a relative path such as
  // a/b, at the empty parent of a.
  MakeFolders(folder.parent_path());
  // EEXIST is accepted because another process may create the folder between the check and this
  // call. Folders that already exist keep their permissions.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    throw RegistryError("registry store: cannot create the folder " + folder.string());
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

std::string ProgramDirectory() {
  std::error_code ec;
  // The link names the running executable, so the result doesn't depend on the working directory:
  // /opt/x/app gives /opt/x.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace

// One root: its database file and connection. All work on it is serialised by
// its mutex; other processes are kept apart by SQLite's locks.
class SqliteRegistryStore::Hive {
 public:
  Hive(std::string file, bool writable) : file_(std::move(file)), writable_(writable) {}
  ~Hive() {
    // sqlite3_close refuses while statements are open; this works because each Statement lives
    // inside one call and is finalised before the call returns.
    if (db_) sqlite3_close(db_);
  }

  bool Writable() const { return writable_; }

  // Runs `work` with the connection under the lock; `absent` is the answer
  // for a read-only database that does not exist.
  template <class Work, class Result>
  Result Read(Work&& work, Result absent) {
    std::lock_guard lock(mutex_);
    sqlite3* db = Db();
    if (!db) return absent;
    // The read transaction gives all queries in `work` one snapshot, so a key can't vanish between
    // finding it and reading its values. At depth_ above 0 the connection is already in a
    // transaction, and SQLite doesn't allow a second BEGIN.
    Transaction tx(db, false, depth_ > 0);
    Result r = work(db);
    tx.Commit();
    return r;
  }

  template <class Work>
  auto Write(Work&& work) {
    if (!writable_) throw RegistryError("registry store: " + file_ + " is read-only");
    std::lock_guard lock(mutex_);
    sqlite3* db = Db();
    Transaction tx(db, true, depth_ > 0);
    // The result is held in a variable until after the commit, so `work` must return something;
    // callers with no answer return 0.
    auto r = work(db);
    tx.Commit();
    return r;
  }

  // A caller's transaction: the lock stays with the calling thread from the
  // outermost Begin to its End.
  void Begin() {
    if (!writable_) throw RegistryError("registry store: " + file_ + " is read-only");
    // Stays locked on success, and End gives it back. The mutex is recursive so that the same
    // thread can still call Read, Write and Begin.
    mutex_.lock();
    try {
      if (depth_ == 0) {
        Exec(Db(), "BEGIN IMMEDIATE");
        rollbackOnly_ = false;
      }
    } catch (...) {
      mutex_.unlock();
      throw;
    }
    // Counted only after BEGIN succeeded, so a failed Begin leaves depth and lock as they were and
    // needs no End.
    ++depth_;
  }

  void End(bool commit) {
    std::unique_lock lock(mutex_);  // the caller's own lock, taken once more
    // An End without a Begin changes nothing; only the lock taken above is released.
    if (depth_ == 0) return;
    // One inner refusal decides the whole transaction: Begin, Begin, End(false), End(true) takes
    // depth_ from 2 to 1 to 0 and then rolls back, although the outermost call asked to commit.
    if (!commit) rollbackOnly_ = true;
    if (--depth_ == 0) {
      if (rollbackOnly_ || sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Tells a COMMIT that failed, which is reported, from a requested rollback, which ends
        // quietly.
        const bool failed = !rollbackOnly_;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Releases the level taken by Begin; the unique_lock releases its own on leaving.
        mutex_.unlock();
        if (failed) throw RegistryError("registry store: " + file_ + ": the transaction could not be committed");
        return;
      }
    }
    mutex_.unlock();
  }

 private:
  // Call with mutex_ held. Null is returned only for a missing read-only file and isn't
  // remembered, so a file that appears later is opened by the next call.
  sqlite3* Db() {
    if (db_) return db_;
    std::error_code ec;
    if (!writable_ && !std::filesystem::exists(file_, ec)) return nullptr;
    if (writable_) MakeFolders(std::filesystem::path(file_).parent_path());
    sqlite3* db = nullptr;
    int flags = writable_ ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) : SQLITE_OPEN_READONLY;
    // SQLite's own connection mutex is switched off because mutex_ already serialises all use.
    if (sqlite3_open_v2(file_.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      // A failed open usually still yields a handle, which holds the message and has to be closed
      // after the message is copied.
      std::string message = db ? sqlite3_errmsg(db) : "out of memory";
      sqlite3_close(db);
      throw RegistryError("registry store: cannot open " + file_ + ": " + message);
    }
    try {
      Prepare(db);
    } catch (...) {
      sqlite3_close(db);
      throw;
    }
    // Set only after Prepare succeeded, so a failed attempt is repeated in full by the next call.
    db_ = db;
    return db_;
  }

  void Prepare(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // SQLite leaves foreign keys off by default, and the setting belongs to the connection, so it
    // is made on each open. Like the journal and synchronous modes below, it has to be set outside
    // a transaction.
    Exec(db, "PRAGMA foreign_keys = ON");
    if (!writable_) return;
    // Switching a new database to WAL needs a moment of exclusive access; a
    // program opening the store at the same moment retries.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    for (;;) {
      int rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK) break;
      if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || std::chrono::steady_clock::now() > deadline)
        Fail(db, "journal mode");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Exec(db, "PRAGMA synchronous = FULL");
    // Holding the write lock while reading the version lets one process create the schema; another
    // that opens the new file at the same time waits, then reads 1 and skips it.
    Transaction tx(db, true);
    Statement version(db, "PRAGMA user_version");
    std::int64_t v = version.Step() ? version.Int(0) : 0;
    if (v > kSchemaVersion) throw RegistryError("registry store: " + file_ + " was written by a newer version");
    // A new database file reports user_version 0.
    if (v == 0) {
      // `data` has no declared type, so SQLite stores blobs and integers as bound, without
      // conversion. Tables and version number are committed together, so a half-made schema never
      // counts as version 1.
      Exec(db,
           "CREATE TABLE keys ("
           "  id INTEGER PRIMARY KEY,"
           "  parent INTEGER REFERENCES keys(id),"
           "  name BLOB NOT NULL,"
           "  folded BLOB NOT NULL);"
           "CREATE UNIQUE INDEX keys_by_parent ON keys(parent, folded);"
           "CREATE TABLE vals ("
           "  key INTEGER NOT NULL REFERENCES keys(id),"
           "  name BLOB NOT NULL,"
           "  folded BLOB NOT NULL,"
           "  type INTEGER NOT NULL,"
           "  data NOT NULL,"
           "  PRIMARY KEY (key, folded));"
           "INSERT INTO keys (id, parent, name, folded) VALUES (1, NULL, x'', x'');"
           "PRAGMA user_version = 1;");
    }
    tx.Commit();
  }

  std::recursive_mutex mutex_;
  std::string file_;
  bool writable_;
  sqlite3* db_ = nullptr;
  int depth_ = 0;
  bool rollbackOnly_ = false;
};

RegistryLocation PrivateRegistryLocation(const std::string& folder) {
  // The fallback also keeps base.back() valid. "/tmp/a" and "/tmp/a/" both give
  // "/tmp/a/current_user.db".
  std::string base = folder.empty() ? std::string(".") : folder;
  if (base.back() != '/') base += '/';
  return {base + "current_user.db", base + "local_machine.db", true};
}

RegistryLocation DefaultRegistryLocation() {
  if (const char* dir = std::getenv(kRegistryDirVariable); dir && *dir) return PrivateRegistryLocation(dir);
  std::string config;
  // A relative XDG_CONFIG_HOME is ignored, as the XDG specification asks, and the home folder is
  // used.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    config = xdg;
  } else {
    config = HomeFolder() + "/.config";
  }
  return {config + "/vrk/current_user.db", ProgramDirectory() + "/local_machine.db", false};
}

SqliteRegistryStore::SqliteRegistryStore(const RegistryLocation& location)
    : currentUser_(std::make_unique<Hive>(location.currentUser, true)),
      localMachine_(std::make_unique<Hive>(location.localMachine, location.localMachineWritable)) {}

// Defined here because unique_ptr needs the complete Hive to delete it, and the header only
// declares that class.
SqliteRegistryStore::~SqliteRegistryStore() = default;

SqliteRegistryStore::Hive& SqliteRegistryStore::HiveOf(RegistryRoot root) {
  return root == RegistryRoot::CurrentUser ? *currentUser_ : *localMachine_;
}

bool SqliteRegistryStore::KeyExists(RegistryRoot root, const RegistryPath& path) {
  return HiveOf(root).Read([&](sqlite3* db) { return FindKey(db, path).has_value(); }, false);
}

void SqliteRegistryStore::CreateKey(RegistryRoot root, const RegistryPath& path) {
  HiveOf(root).Write([&](sqlite3* db) {
    // Walks the path like FindKey but inserts each missing level, so parents are created too. A
    // level that exists keeps its first spelling, and an empty path inserts nothing.
    std::int64_t id = kRootId;
    Statement find(db, "SELECT id FROM keys WHERE parent = ?1 AND folded = ?2");
    Statement insert(db, "INSERT INTO keys (parent, name, folded) VALUES (?1, ?2, ?3)");
    for (const auto& name : path) {
      std::string folded = Fold(name);
      find.Reset();
      find.Bind(1, id).BindBlob(2, folded);
      if (find.Step()) {
        id = find.Int(0);
        continue;
      }
      insert.Reset();
      insert.Bind(1, id).BindBlob(2, name).BindBlob(3, folded);
      insert.Step();
      // The row id is kept per connection, and the hive's lock keeps other threads from inserting
      // in between.
      id = sqlite3_last_insert_rowid(db);
    }
    return 0;
  });
}

bool SqliteRegistryStore::DeleteKey(RegistryRoot root, const RegistryPath& path) {
  // The root row can't be deleted, as every path walk depends on it.
  if (path.empty()) return false;
  return HiveOf(root).Write([&](sqlite3* db) {
    auto id = FindKey(db, path);
    if (!id) return false;
    const char* kTree =
        "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL "
        "  SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id) ";
    // Values go first because they reference the keys. The recursive query collects the key and
    // all its descendants.
    Statement values(db, (std::string(kTree) + "DELETE FROM vals WHERE key IN tree").c_str());
    values.Bind(1, *id);
    values.Step();
    // Parents and children may go in any order within this one statement, since SQLite checks the
    // foreign keys when it ends.
    Statement keys(db, (std::string(kTree) + "DELETE FROM keys WHERE id IN tree").c_str());
    keys.Bind(1, *id);
    keys.Step();
    return true;
  });
}

std::vector<std::string> SqliteRegistryStore::SubkeyNames(RegistryRoot root, const RegistryPath& path) {
  return HiveOf(root).Read(
      [&](sqlite3* db) {
        std::vector<std::string> names;
        auto id = FindKey(db, path);
        if (!id) return names;
        Statement st(db, "SELECT name FROM keys WHERE parent = ?1 ORDER BY folded");
        st.Bind(1, *id);
        while (st.Step()) names.push_back(st.Blob(0));
        return names;
      },
      std::vector<std::string>{});
}

std::vector<std::string> SqliteRegistryStore::ValueNames(RegistryRoot root, const RegistryPath& path) {
  return HiveOf(root).Read(
      [&](sqlite3* db) {
        std::vector<std::string> names;
        auto id = FindKey(db, path);
        if (!id) return names;
        // Row ids give the order of first insertion; overwriting a value keeps its row and so its
        // place. Subkeys, by contrast, come sorted by folded name.
        Statement st(db, "SELECT name FROM vals WHERE key = ?1 ORDER BY rowid");
        st.Bind(1, *id);
        while (st.Step()) names.push_back(st.Blob(0));
        return names;
      },
      std::vector<std::string>{});
}

std::optional<RegistryValue> SqliteRegistryStore::ReadValue(RegistryRoot root, const RegistryPath& path,
                                                            std::string_view name) {
  return HiveOf(root).Read(
      [&](sqlite3* db) -> std::optional<RegistryValue> {
        auto id = FindKey(db, path);
        if (!id) return std::nullopt;
        Statement st(db, "SELECT type, data FROM vals WHERE key = ?1 AND folded = ?2");
        st.Bind(1, *id).BindBlob(2, Fold(name));
        if (!st.Step()) return std::nullopt;
        switch (st.Int(0)) {
          case kTypeString:
            return RegistryValue::String(st.Blob(1));
          case kTypeBinary:
            return RegistryValue::Binary(st.Blob(1));
          case kTypeInteger:
            return RegistryValue::Integer(static_cast<std::int32_t>(st.Int(1)));
          default:
            throw RegistryError("registry store: value of unknown type");
        }
      },
      std::optional<RegistryValue>{});
}

void SqliteRegistryStore::WriteValue(RegistryRoot root, const RegistryPath& path, std::string_view name,
                                     const RegistryValue& value) {
  if (value.type == RegistryDataType::None) throw RegistryError("registry store: a value needs a type");
  HiveOf(root).Write([&](sqlite3* db) {
    auto id = FindKey(db, path);
    if (!id) throw RegistryError("registry key '" + JoinRegistryPath(path) + "' does not exist");
    // The upsert replaces only type and data, so a value written again in other letter case keeps
    // its original name.
    Statement st(db,
                 "INSERT INTO vals (key, name, folded, type, data) VALUES (?1, ?2, ?3, ?4, ?5) "
                 "ON CONFLICT (key, folded) DO UPDATE SET type = excluded.type, data = excluded.data");
    st.Bind(1, *id).BindBlob(2, name).BindBlob(3, Fold(name));
    switch (value.type) {
      case RegistryDataType::String:
        st.Bind(4, kTypeString).BindBlob(5, value.bytes);
        break;
      case RegistryDataType::Binary:
        st.Bind(4, kTypeBinary).BindBlob(5, value.bytes);
        break;
      default:
        st.Bind(4, kTypeInteger).Bind(5, value.number);
        break;
    }
    st.Step();
    return 0;
  });
}

bool SqliteRegistryStore::DeleteValue(RegistryRoot root, const RegistryPath& path, std::string_view name) {
  return HiveOf(root).Write([&](sqlite3* db) {
    auto id = FindKey(db, path);
    if (!id) return false;
    Statement st(db, "DELETE FROM vals WHERE key = ?1 AND folded = ?2");
    st.Bind(1, *id).BindBlob(2, Fold(name));
    st.Step();
    // At most one row can match, because (key, folded) is the primary key; 0 means there was no
    // such value.
    return sqlite3_changes(db) > 0;
  });
}

void SqliteRegistryStore::BeginTransaction(RegistryRoot root) { HiveOf(root).Begin(); }

void SqliteRegistryStore::EndTransaction(RegistryRoot root, bool commit) { HiveOf(root).End(commit); }

bool SqliteRegistryStore::CheckIntegrity(RegistryRoot root) {
  return HiveOf(root).Read(
      [](sqlite3* db) {
        Statement st(db, "PRAGMA integrity_check");
        // SQLite answers with the single row "ok" or with rows describing problems, so the first
        // row decides. An error while stepping throws instead of returning false.
        return st.Step() && st.Blob(0) == "ok";
      },
      true);
}

void InstallDefaultRegistryStore() {
  InstallRegistryStore(std::make_shared<SqliteRegistryStore>(DefaultRegistryLocation()));
}

ScopedPrivateRegistry::ScopedPrivateRegistry(const std::string& parent) {
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  std::string pattern = parent + "/registry-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs the writable buffer, and `pattern`
  // then holds the real folder name.
  if (!::mkdtemp(pattern.data())) throw RegistryError("cannot make a private registry folder under " + parent);
  folder_ = pattern;
  // The old value is copied before setenv, which may invalidate the pointer from getenv. The flag
  // tells a variable that was unset from one that was empty.
  if (const char* old = std::getenv(kRegistryDirVariable)) {
    hadVariable_ = true;
    previousVariable_ = old;
  }
  ::setenv(kRegistryDirVariable, folder_.c_str(), 1);
  store_ = std::make_shared<SqliteRegistryStore>(PrivateRegistryLocation(folder_));
  previousStore_ = InstalledRegistryStore();
  InstallRegistryStore(store_);
}

ScopedPrivateRegistry::~ScopedPrivateRegistry() {
  InstallRegistryStore(previousStore_);
  // Dropping the reference before the folder is removed lets the databases close first, provided
  // nobody else still holds the store.
  store_.reset();
  if (hadVariable_) {
    ::setenv(kRegistryDirVariable, previousVariable_.c_str(), 1);
  } else {
    ::unsetenv(kRegistryDirVariable);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

}  // namespace vrk
