// Test help: giving up every capability, so that root too is bound by the rights of files and folders.
#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

inline bool JogokNelkul()
{
    __user_cap_header_struct Fej{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Jogok[2] = {};
    return syscall(SYS_capset, &Fej, Jogok) == 0;
}
