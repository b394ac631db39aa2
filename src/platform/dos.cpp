#include "platform/dos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/dos_names.h"
#include "platform/virtual_pc.h"

namespace platform {

namespace {

// The block a small read at an offset brings in: a page of 82-byte line
// pieces or of menu records, for one read of the disk.
constexpr size_t ReadAheadBytes = 16384;

int dosErrorFromErrno(int e) {
  switch (e) {
    case ENOENT: return doserr::FileNotFound;
    case ENOTDIR: return doserr::PathNotFound;
    case EACCES: case EPERM: case EROFS: case EISDIR: return doserr::AccessDenied;
    case EMFILE: case ENFILE: return doserr::TooManyOpenFiles;
    case ENOSPC: case EDQUOT: return doserr::DiskFull;
    case EIO: return doserr::ReadFault;
    default: return doserr::AccessDenied;
  }
}

}  // namespace

// --- DosFile --------------------------------------------------------------------

DosFile::DosFile(DosFile&& other) noexcept
    : fd_(other.fd_),
      hostPath_(std::move(other.hostPath_)),
      host_(other.host_),
      readAhead_(std::move(other.readAhead_)),
      readAheadHeld_(other.readAheadHeld_),
      readAheadStart_(other.readAheadStart_),
      lengthSeen_(other.lengthSeen_) {
  other.fd_ = -1;
}

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    hostPath_ = std::move(other.hostPath_);
    host_ = other.host_;
    readAhead_ = std::move(other.readAhead_);
    readAheadHeld_ = other.readAheadHeld_;
    readAheadStart_ = other.readAheadStart_;
    lengthSeen_ = other.lengthSeen_;
    other.fd_ = -1;
  }
  return *this;
}

DosFile::~DosFile() { close(); }

long DosFile::read(void* buffer, size_t n) {
  if (fd_ < 0) return -doserr::InvalidHandle;
  if (int f = host_->injectedFault(FileOp::Read, hostPath_)) return -f;
  ssize_t got;
  do got = ::read(fd_, buffer, n); while (got < 0 && errno == EINTR);
  return got < 0 ? -doserr::ReadFault : got;
}

bool DosFile::readRest(std::string& contents) {
  contents.clear();
  char buffer[65536];
  for (;;) {
    long got = read(buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) return true;
    contents.append(buffer, static_cast<size_t>(got));
  }
}

long DosFile::readAt(uint64_t offset, void* buffer, size_t n) {
  if (fd_ < 0) return -doserr::InvalidHandle;
  if (int f = host_->injectedFault(FileOp::Read, hostPath_)) return -f;
  auto pread = [this](uint64_t at, void* into, size_t count) {
    ssize_t got;
    do got = ::pread(fd_, into, count, static_cast<off_t>(at)); while (got < 0 && errno == EINTR);
    return got;
  };
  if (n > ReadAheadBytes) {
    const ssize_t got = pread(offset, buffer, n);
    return got < 0 ? -doserr::ReadFault : got;
  }
  const bool held = offset >= readAheadStart_ && offset + n <= readAheadStart_ + readAheadHeld_;
  if (!held) {
    // No larger than the whole file as its length was last seen, when it
    // was: a menu of a few records does not take room for a page of them.
    const size_t block = lengthSeen_ > 0 ? static_cast<size_t>(std::clamp<uint64_t>(lengthSeen_, n, ReadAheadBytes))
                                         : ReadAheadBytes;
    readAhead_.fit(block);
    // A read before the block held goes back through the file (the viewer's
    // lines upwards): the new block ends where this read ends, so that it
    // serves the reads before this one too, not only those after it.
    const uint64_t start = offset >= readAheadStart_ ? offset : offset + n > block ? offset + n - block : 0;
    const ssize_t got = pread(start, readAhead_.data(), block);
    readAheadHeld_ = got < 0 ? 0 : static_cast<size_t>(got);
    readAheadStart_ = start;
    if (got < 0) return -doserr::ReadFault;
  }
  // Short only at the end of the file.
  const size_t from = static_cast<size_t>(offset - readAheadStart_);
  const size_t count = std::min(n, readAheadHeld_ - std::min(from, readAheadHeld_));
  if (count > 0) std::memcpy(buffer, readAhead_.data() + from, count);
  return static_cast<long>(count);
}

int DosFile::write(const void* data, size_t n) {
  if (fd_ < 0) return doserr::InvalidHandle;
  if (int f = host_->injectedFault(FileOp::Write, hostPath_)) return f;
  readAheadHeld_ = 0;
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t put = ::write(fd_, p, n);
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno == ENOSPC || errno == EDQUOT ? doserr::DiskFull : doserr::WriteFault;
    }
    p += put;
    n -= static_cast<size_t>(put);
  }
  return 0;
}

bool DosFile::seek(uint64_t offset) {
  return fd_ >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

uint64_t DosFile::length() const {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  return lengthSeen_ = static_cast<uint64_t>(st.st_size);
}

bool DosFile::atEnd(uint64_t offset) const { return offset >= lengthSeen_ && offset >= length(); }

int DosFile::close() {
  if (fd_ < 0) return 0;
  int result = host_->injectedFault(FileOp::Close, hostPath_);
  if (::close(fd_) != 0 && result == 0) result = doserr::WriteFault;
  fd_ = -1;
  return result;
}

// --- Dos --------------------------------------------------------------------------

Dos::Dos(VirtualPc& pc, std::string currentDirectory)
    : pc_(pc), dir_(std::move(currentDirectory)), names_(pc.host()) {}

std::string Dos::hostPath(const std::string& dosName) const { return names_.hostPathFor(dir_, dosName); }

std::string Dos::hostCommand(const std::string& text) const { return cp437ToHost(text, names_.encoding()); }

std::string Dos::hostArgument(const std::string& word) const { return names_.hostWord(word); }

std::string Dos::directoryAsFound(const std::string& dosDirectory) const {
  return names_.dosPathAsFound(dir_, dosDirectory);
}

void Dos::useStateDirectory(std::string stateDirectory, std::vector<std::string> names) {
  overlay_.use(std::move(stateDirectory), std::move(names));
}

void Dos::placeFile(std::string dosName, std::string hostPath) {
  overlay_.place(std::move(dosName), std::move(hostPath));
}

std::optional<std::string> Dos::filePath(const std::string& name) const {
  if (name.empty() || namesOtherDrive(name)) return std::nullopt;
  LastName last;
  std::string path = overlay_.readPath(names_, dir_, name, &last);
  // The look-up has mostly seen the name itself: the system is asked again
  // only for a link, or a name found in other letters.
  bool file = last == LastName::File;
  if (last == LastName::Unknown) {
    struct stat st;
    file = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }
  if (!file) return std::nullopt;
  return path;
}

bool Dos::exists(const std::string& name) const { return filePath(name).has_value(); }

bool Dos::openExisting(const std::string& name, DosFile& file, int& error) {
  file = {};
  error = 0;
  const std::optional<std::string> path = filePath(name);
  if (path) file = openPath(*path, OpenMode::Read, error);
  return path.has_value();
}

DosFile Dos::open(const std::string& name, OpenMode mode, int& error) {
  if (namesOtherDrive(name)) {
    error = doserr::PathNotFound;
    return {};
  }
  return openPath(mode == OpenMode::Read ? overlay_.readPath(names_, dir_, name) : overlay_.writePath(names_, dir_, name),
                  mode, error);
}

FileGuard Dos::fileGuard(const std::function<bool(const std::string&)>& dataFile) const {
  std::vector<std::string> directories{dir_};
  if (!overlay_.stateDirectory().empty()) directories.push_back(overlay_.stateDirectory());
  return FileGuard(directories, dataFile);
}

bool Dos::refuses(const FileGuard& guard, const std::string& name) const {
  return !namesOtherDrive(name) && guard.refuses(overlay_.readPath(names_, dir_, name));
}

DosFile Dos::openGuarded(const std::string& name, const FileGuard& guard, int& error) {
  if (namesOtherDrive(name)) {
    error = doserr::PathNotFound;
    return {};
  }
  return openPath(overlay_.readPath(names_, dir_, name), OpenMode::Read, error, &guard);
}

DosFile Dos::openPath(const std::string& path, OpenMode mode, int& error, const FileGuard* guard) {
  if ((error = pc_.host().injectedFault(FileOp::Open, path))) return {};
  int flags = mode == OpenMode::Read ? O_RDONLY : mode == OpenMode::Write ? O_WRONLY : O_RDWR;
  int fd = guard ? guard->open(path) : ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) {
    error = dosErrorFromErrno(errno);
    return {};
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    error = doserr::AccessDenied;
    return {};
  }
  error = 0;
  return DosFile(fd, path, &pc_.host());
}

DosFile Dos::create(const std::string& name, int& error) {
  std::string path = overlay_.writePath(names_, dir_, name);
  if (namesOtherDrive(name)) {
    error = doserr::PathNotFound;
    return {};
  }
  if ((error = pc_.host().injectedFault(FileOp::Create, path))) return {};
  names_.directoryChanged();
  // Emptied only when it holds something: truncating even an empty file
  // makes the file system write what follows out to the disk at the close,
  // where it could have stayed in memory until the next start empties the
  // file again (doit.bat, at every run); and emptying a file whose contents
  // reached the disk frees its blocks, which may wait for the device.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = dosErrorFromErrno(errno);
    return {};
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || (st.st_size != 0 && ::ftruncate(fd, 0) != 0)) {
    error = dosErrorFromErrno(errno);
    ::close(fd);
    return {};
  }
  error = 0;
  return DosFile(fd, path, &pc_.host());
}

DosFile Dos::append(const std::string& name, int& error) {
  std::string path = overlay_.writePath(names_, dir_, name);
  if ((error = pc_.host().injectedFault(FileOp::Open, path))) return {};
  names_.directoryChanged();
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = dosErrorFromErrno(errno);
    return {};
  }
  error = 0;
  return DosFile(fd, path, &pc_.host());
}

int Dos::remove(const std::string& name) {
  std::string path = overlay_.writePath(names_, dir_, name);
  if (int f = pc_.host().injectedFault(FileOp::Delete, path)) return f;
  names_.directoryChanged();
  return ::unlink(path.c_str()) == 0 ? 0 : dosErrorFromErrno(errno);
}

bool Dos::readWholeFile(const std::string& name, std::string& contents) {
  int error;
  DosFile f = open(name, OpenMode::Read, error);
  return f.isOpen() && f.readRest(contents);
}

FileRead Dos::readIfExists(const std::string& name, std::string& contents) {
  DosFile f;
  int error;
  if (!openExisting(name, f, error)) return FileRead::Missing;
  return f.isOpen() && f.readRest(contents) ? FileRead::Read : FileRead::Unreadable;
}

bool Dos::readBeneathStateDirectory(const std::string& name, std::string& contents) {
  const std::string path = overlay_.beneathPath(names_, dir_, name);
  return !path.empty() && readWholeFile(path, contents);
}

int Dos::replaceFile(const std::string& name, const std::string& contents, Keep keep) {
  const std::string path = overlay_.writePath(names_, dir_, name);
  const size_t slash = path.rfind('/') + 1;
  // The process id keeps the name apart from those of every other process;
  // O_EXCL from a file left by a process gone that had the same id.
  std::string temp;
  int fd = -1;
  int error = 0;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    temp = path.substr(0, slash) + "." + std::to_string(::getpid()) + "-" + std::to_string(++temporaryFilesMade_) +
           "." + path.substr(slash) + ".new";
    if ((error = pc_.host().injectedFault(FileOp::Create, temp))) return error;
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return dosErrorFromErrno(errno);
  }
  if (fd < 0) return doserr::AccessDenied;
  DosFile f(fd, temp, &pc_.host());
  error = f.write(contents);
  if (error == 0 && keep == Keep::Durably && ::fsync(f.fd_) != 0) error = doserr::WriteFault;
  const int closed = f.close();
  if (error == 0) error = closed;
  if (error == 0) error = pc_.host().injectedFault(FileOp::Rename, path);
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = dosErrorFromErrno(errno);
  if (error != 0) ::unlink(temp.c_str());
  names_.directoryChanged();
  return error;
}

int Dos::updateFile(const std::string& name, const std::string& lockName,
                    const std::function<std::optional<std::string>(FileRead, const std::string&)>& change) {
  const std::string lockPath = overlay_.writePath(names_, dir_, lockName);
  if (int f = pc_.host().injectedFault(FileOp::Open, lockPath)) return f;
  // A lock of its own, not the file's: the file is replaced by a rename, and
  // a lock on the file that was renamed away would hold nothing.
  const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) return dosErrorFromErrno(errno);
  names_.directoryChanged();
  int error = 0;
  while (::flock(lock, LOCK_EX) != 0)
    if (errno != EINTR) {
      error = dosErrorFromErrno(errno);
      break;
    }
  if (error == 0) {
    std::string contents;
    const FileRead read = readIfExists(name, contents);
    if (const std::optional<std::string> changed = change(read, contents)) error = replaceFile(name, *changed);
  }
  ::close(lock);  // the lock goes with it
  return error;
}

// --- Directory search ---------------------------------------------------------------

SearchResult Dos::findFirst(const std::string& spec, uint8_t searchAttributes, SearchArea& area) {
  area = SearchArea{};
  if (namesOtherDrive(spec)) return {0, doserr::CriticalDriveNotReady};
  std::string dirPart, pattern;
  splitDosPath(spec, dirPart, pattern);
  if (pattern.empty()) pattern = "*.*";
  std::string hostDir = dirPart.empty() ? dir_ : names_.hostPathFor(dir_, dirPart);
  const std::vector<std::string>* read = names_.readDirectory(hostDir);
  if (!read) return {errno == ENOENT || errno == ENOTDIR ? doserr::PathNotFound : doserr::AccessDenied, -1};
  // In byte order, so that names told apart by a number get the same
  // numbers in every search.
  std::vector<std::string> names = *read;
  std::sort(names.begin(), names.end());
  bool wild = pattern.find_first_of("*?") != std::string::npos;
  const HostEncoding encoding = names_.encoding();
  for (const std::string& n : names) {
    // A name with a control character in it (a newline, ESC) is not
    // listed: it could not be shown, typed or passed on as the name it is.
    if (holdsControlCharacter(n, encoding)) continue;
    std::string dosName = names_.dosName(hostDir, n);
    if (!dosWildcardMatch(pattern, dosName)) continue;
    std::string full = hostDir + "/" + n;
    struct stat st;
    if (::stat(full.c_str(), &st) != 0) continue;
    FoundEntry entry{std::move(dosName), 0, static_cast<uint64_t>(st.st_size)};
    if (S_ISDIR(st.st_mode)) entry.attributes |= attr::Directory;
    else if (S_ISREG(st.st_mode)) entry.attributes |= attr::Archive;
    else continue;  // devices, sockets and pipes are not files here
    if (n[0] == '.' || ::access(full.c_str(), R_OK) != 0) entry.attributes |= attr::Hidden;
    if (!(entry.attributes & attr::Directory) && ::access(full.c_str(), W_OK) != 0)
      entry.attributes |= attr::ReadOnly;
    // DOS rules: hidden, system and directory entries only when asked for.
    if ((entry.attributes & attr::Hidden) && !(searchAttributes & attr::Hidden)) continue;
    if ((entry.attributes & attr::Directory) && !(searchAttributes & attr::Directory)) continue;
    area.entries.push_back(std::move(entry));
  }
  std::sort(area.entries.begin(), area.entries.end(),
            [](const FoundEntry& a, const FoundEntry& b) { return a.name < b.name; });
  if (area.entries.empty()) return {wild ? doserr::NoMoreFiles : doserr::FileNotFound, -1};
  if (!wild && area.entries.size() > 1) {
    // A name without wildcards names one file: prefer the exact spelling.
    auto exact = std::find_if(area.entries.begin(), area.entries.end(),
                              [&](const FoundEntry& e) { return e.name == pattern; });
    FoundEntry keep = exact != area.entries.end() ? *exact : area.entries.front();
    area.entries.assign(1, keep);
  }
  return findNext(area);
}

SearchResult Dos::findNext(SearchArea& area) {
  if (area.next >= area.entries.size()) return {doserr::NoMoreFiles, -1};
  area.found = area.entries[area.next++];
  return {0, -1};
}

// --- Disk, version, memory -----------------------------------------------------------

DiskSpace Dos::diskFree(uint8_t drive) const {
  DiskSpace d;
  if (drive != 0 && drive != 3) return d;  // only C: exists
  if (pc_.profile().disk) return *pc_.profile().disk;
  const std::optional<HostDisk> host = hostDisk(drive);
  if (!host) return d;
  // Function 36h reports 16-bit figures. A FAT disk of this size would have
  // clusters just large enough to count it in 65535 of them, at most 64
  // sectors (the 32 KB clusters of a 2 GB disk); counts beyond that are
  // capped as DOS caps them.
  constexpr uint64_t SectorBytes = 512, MaxClusters = 0xFFFF, MaxSectorsPerCluster = 64;
  const uint64_t fragment = host->blockBytes ? host->blockBytes : 4096;
  const uint64_t totalBytes = host->totalBlocks * fragment;
  const uint64_t freeBytes = host->freeBlocks * fragment;
  uint64_t sectors = std::clamp<uint64_t>(fragment / SectorBytes, 1, MaxSectorsPerCluster);
  while (sectors < MaxSectorsPerCluster && totalBytes / (sectors * SectorBytes) > MaxClusters) sectors *= 2;
  const uint64_t clusterBytes = sectors * SectorBytes;
  d.bytesPerSector = SectorBytes;
  d.sectorsPerCluster = static_cast<uint16_t>(sectors);
  d.availableClusters = static_cast<uint16_t>(std::min(freeBytes / clusterBytes, MaxClusters));
  d.totalClusters = static_cast<uint16_t>(std::min(totalBytes / clusterBytes, MaxClusters));
  return d;
}

std::optional<HostDisk> Dos::hostDisk(uint8_t drive) const {
  if (drive != 0 && drive != 3) return std::nullopt;
  const MachineProfile& profile = pc_.profile();
  if (profile.hostDisk) return profile.hostDisk->readable ? profile.hostDisk : std::nullopt;
  if (profile.disk) {
    const DiskSpace& d = *profile.disk;
    if (d.sectorsPerCluster == 0xFFFF) return std::nullopt;
    return HostDisk{static_cast<uint64_t>(d.sectorsPerCluster) * d.bytesPerSector, d.totalClusters,
                    d.availableClusters};
  }
  struct statvfs v;
  if (::statvfs(dir_.c_str(), &v) != 0) return std::nullopt;
  return HostDisk{v.f_frsize ? v.f_frsize : v.f_bsize, v.f_blocks, v.f_bavail};
}

void Dos::version(int& major, int& minor) const {
  major = pc_.profile().dosMajor;
  minor = pc_.profile().dosMinor;
}

uint16_t Dos::largestFreeBlock() const { return pc_.profile().freeParagraphs; }

// --- Clock ------------------------------------------------------------------------------

static int weekdayOf(int y, int m, int d) {
  // Sakamoto's method: 0 = Sunday.
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (m < 3) y -= 1;
  return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

DosDate Dos::date() {
  LocalTime t = pc_.now();
  return {t.year, t.month, t.day, weekdayOf(t.year, t.month, t.day)};
}

DosTime Dos::time() {
  LocalTime t = pc_.now();
  return {t.hour(), t.minute(), t.second(), t.hundredths()};
}

bool Dos::setDate(int year, int month, int day, std::string& why) {
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1 || day > days[month - 1] ||
      (month == 2 && day == 29 && !leap)) {
    why = "not a valid date";
    return false;
  }
  return pc_.host().setDate(year, month, day, why);
}

bool Dos::setTime(int hour, int minute, int second, int hundredths, std::string& why) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99) {
    why = "not a valid time";
    return false;
  }
  return pc_.host().setTime(hour, minute, second, hundredths, why);
}

// --- Load and execute ---------------------------------------------------------------------

int Dos::exec(const std::string& program, const std::string& commandTail) {
  if (program.empty()) return doserr::FileNotFound;
  std::vector<std::string> argv{program};
  size_t i = commandTail.find_first_not_of(' ');
  if (i != std::string::npos) {
    // The program's command line leaves in the host's encoding.
    std::string tail = hostCommand(commandTail.substr(i));
    if (!tail.empty() && tail.back() == '\r') tail.pop_back();
    if (tail.size() >= 2 && tail[0] == '/' && std::toupper(static_cast<unsigned char>(tail[1])) == 'C') {
      std::string command = tail.size() > 2 ? tail.substr(tail[2] == ' ' ? 3 : 2) : "";
      argv.push_back("-c");
      argv.push_back(command);
    } else {
      argv.push_back(tail);
    }
  }
  // Keys held when the program started are released by the time it ends.
  pc_.bda().setByte(bda::KeyboardFlags, pc_.bda().byte(bda::KeyboardFlags) & 0xF0);
  int status = pc_.host().runProgram(pc_, argv, dir_);
  names_.directoryChanged();  // the program may have made, renamed or removed files
  return status < 0 ? doserr::FileNotFound : 0;
}

}  // namespace platform
