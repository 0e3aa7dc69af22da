// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Application.h"

namespace platform {

// A form's event handler: a member function run through runHandler().
template <typename Form>
auto handler(Form *form, void (Form::*method)())
{
    return [form, method] { runHandler([form, method] { (form->*method)(); }); };
}

} // namespace platform
