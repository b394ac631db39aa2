// libnss_porticortest.so.2: a name service of the end-to-end tests' own,
// which knows one user, "nss-kiosk", under the user id in the environment's
// PORTICOR_TEST_NSS_UID, and nobody else. A test names it first on the
// passwd line of an nsswitch.conf it mounts in a namespace of its own and
// finds it through LD_LIBRARY_PATH: a user whom no file of the machine
// lists, as one of a directory service would be.
#include <errno.h>
#include <nss.h>
#include <pwd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kName = "nss-kiosk";


// The user's entry, its strings in the caller's buffer.
nss_status fill(uid_t uid, passwd* pw, char* buffer, size_t length, int* error) {
  const char* fields[] = {kName, "x", "NSS test user", "/nonexistent", "/usr/sbin/nologin"};
  char* copies[5];
  for (int i = 0; i < 5; ++i) {
    const size_t size = std::strlen(fields[i]) + 1;
    if (size > length) {
      *error = ERANGE;
      return NSS_STATUS_TRYAGAIN;
    }
    copies[i] = static_cast<char*>(std::memcpy(buffer, fields[i], size));
    buffer += size;
    length -= size;
  }
  *pw = passwd{copies[0], copies[1], uid, uid, copies[2], copies[3], copies[4]};
  return NSS_STATUS_SUCCESS;
}

}  // namespace

extern "C" {

nss_status _nss_porticortest_getpwuid_r(uid_t uid, passwd* pw, char* buffer, size_t length, int* error) {
  const char* known = std::getenv("PORTICOR_TEST_NSS_UID");
  if (!known || std::to_string(uid) != known) return NSS_STATUS_NOTFOUND;
  return fill(uid, pw, buffer, length, error);
}

}
