// The catalogues of tessmar-cli, in a module of their own that the tool
// loads only when a language is chosen: the catalogues need Qt's runtime,
// whose loading would otherwise add about 10 ms of work to every start of
// the tool (a sweep of the default 0.05 K steps takes some 40 ms). The
// interface is plain C, so that the tool and the module need not share a
// C++ runtime.
#pragma once

// The module's file name, beside tessmar-cli in the build and in
// <prefix>/lib/tessmar when installed.
#define TESSMAR_CLI_CATALOGUE_MODULE "tessmar-cli-catalogues.so"

extern "C" {

// Makes the module's application object and installs the catalogues of the
// language `code` ("ja", "en"). Returns 0, or -1 when it cannot (the code
// must have been checked by the caller).
using TessmarLoadCatalogue = int (*)(const char *code);

// The text of `source` in the catalogue's `context`, in the language
// installed: a UTF-8 text that lives as long as the process, `source`
// itself when the catalogue has no entry. Never null.
using TessmarTranslate = const char *(*)(const char *context, const char *source);

} // extern "C"

#define TESSMAR_LOAD_CATALOGUE_SYMBOL "tessmar_load_catalogue"
#define TESSMAR_TRANSLATE_SYMBOL "tessmar_translate"
