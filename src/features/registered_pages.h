#pragma once
// The hand-built pages the menu can open, by the form class the catalogue names for an entry.
// A page joins by one row in registered_pages.cpp; an entry whose page is not there stays in
// the menu, disabled.

#include <span>
#include <string_view>

#include "pages/kit/page_host.h"

struct RegisteredPage {
    std::string_view formClass;
    PageFactory create;
};

std::span<const RegisteredPage> RegisteredPages();

// Null when no page of that class is registered.
PageFactory FindRegisteredPage(std::string_view formClass);
