#include "shell/porticor.h"
