// Batch runs and sessions started without a login often have no runtime
// folder; Qt then warns about it on stderr at every start. Both programs give
// it the private folder it would fall back to before the application starts.
#pragma once

// Sets XDG_RUNTIME_DIR to a folder of the user's own (mode 0700) in the
// temporary folder when it is unset; does nothing elsewhere or when the
// folder cannot be made safely.
void UsePrivateRuntimeFolder();
