// The .NET hosting interface over embedded Mono. As on Windows, the runtime is loaded only when it is asked for.

#include <dlfcn.h>
#include <mono/jit/jit.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/threads.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/ClrHosting.h"
#include "platform/Process.h"

/// The Mono function of that name, with the type that Mono's header gives it.
#define MONO(function) reinterpret_cast<decltype(&(function))>(dlsym(monoLibrary(), #function))

namespace platform {
namespace {

constexpr const char* kRuntimeVersion = "v4.0.30319";

// What the .NET Framework answers in the same cases.
constexpr auto kFileNotFound = static_cast<HRESULT>(0x80070002);
constexpr auto kRuntimeNotFound = static_cast<HRESULT>(0x80131700);
constexpr auto kTypeNotFound = static_cast<HRESULT>(0x80131522);
constexpr auto kMethodNotFound = static_cast<HRESULT>(0x80131513);
constexpr auto kMethodThrew = static_cast<HRESULT>(0x80131604);

/// Null when Mono is not installed. Its class library finds the runtime's symbols only in the global scope.
void* monoLibrary() {
  static void* const library = dlopen("libmonosgen-2.0.so.1", RTLD_NOW | RTLD_GLOBAL);
  return library;
}

/// UTF-8, with slashes for backslashes.
std::string toNative(const char16_t* text) {
  std::string native = std::filesystem::path(text).string();
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

/// Lets managed code import this very library by its Windows name.
void mapWindowsName() {
  Dl_info info{};
  if (dladdr(thisModule(), &info) == 0) return;
  const std::filesystem::path path = std::filesystem::absolute(info.dli_fname);
  for (const std::string& name : {path.stem().string(), path.stem().string() + ".dll"}) {
    MONO(mono_dllmap_insert)(nullptr, name.c_str(), nullptr, path.c_str(), nullptr);
  }
}

MonoClass* findType(MonoAssembly* assembly, const std::string& fullName) {
  const std::size_t dot = fullName.rfind('.');
  const std::string space = dot == std::string::npos ? "" : fullName.substr(0, dot);
  const std::string name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
  return MONO(mono_class_from_name)(MONO(mono_assembly_get_image)(assembly), space.c_str(), name.c_str());
}

/// Whether the method is `static int (string)`; running any other as if it were would crash.
bool isEntryMethod(MonoMethod* method) {
  MonoMethodSignature* const signature = MONO(mono_method_signature)(method);
  if (!signature || MONO(mono_signature_get_param_count)(signature) != 1) return false;
  void* position = nullptr;
  MonoType* const parameter = MONO(mono_signature_get_params)(signature, &position);
  return (MONO(mono_method_get_flags)(method, nullptr) & MONO_METHOD_ATTR_STATIC) != 0 &&
         MONO(mono_type_get_type)(parameter) == MONO_TYPE_STRING && !MONO(mono_type_is_byref)(parameter) &&
         MONO(mono_type_get_type)(MONO(mono_signature_get_return_type)(signature)) == MONO_TYPE_I4;
}

MonoMethod* findEntryMethod(MonoClass* type, const std::string& name) {
  void* position = nullptr;
  while (MonoMethod* const method = MONO(mono_class_get_methods)(type, &position)) {
    if (name == MONO(mono_method_get_name)(method) && isEntryMethod(method)) return method;
  }
  return nullptr;
}

/// The one object behind an interface. It lasts as long as the library, so references need no counting.
template <typename Self, typename Interface, const GUID& id>
struct Singleton : Interface {
  static HRESULT get(const GUID& interfaceId, void** object) {
    static Self instance;
    return instance.QueryInterface(interfaceId, object);
  }

  HRESULT QueryInterface(const GUID& interfaceId, void** object) override {
    *object = interfaceId == id ? static_cast<Interface*>(this) : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return 1; }
  std::uint32_t Release() override { return 1; }
};

struct RuntimeHost final : Singleton<RuntimeHost, ICLRRuntimeHost, IID_ICLRRuntimeHost> {
  HRESULT Start() override {
    if (!monoLibrary()) return kRuntimeNotFound;
    if (!MONO(mono_get_root_domain)()) {
      MONO(mono_config_parse)(nullptr);
      if (!MONO(mono_jit_init_version)("DefaultDomain", kRuntimeVersion)) return E_FAIL;
    }
    mapWindowsName();
    return S_OK;
  }

  HRESULT ExecuteInDefaultAppDomain(const char16_t* assemblyPath, const char16_t* typeName, const char16_t* methodName,
                                    const char16_t* argument, std::uint32_t* result) override {
    MonoDomain* const domain = monoLibrary() ? MONO(mono_get_root_domain)() : nullptr;
    if (!domain) return E_FAIL;
    MONO(mono_thread_attach)(domain);

    MonoAssembly* const assembly = MONO(mono_domain_assembly_open)(domain, toNative(assemblyPath).c_str());
    if (!assembly) return kFileNotFound;
    MonoClass* const type = findType(assembly, toNative(typeName));
    if (!type) return kTypeNotFound;
    MonoMethod* const method = findEntryMethod(type, toNative(methodName));
    if (!method) return kMethodNotFound;

    const auto length = static_cast<std::int32_t>(std::char_traits<char16_t>::length(argument));
    void* text = MONO(mono_string_new_utf16)(domain, reinterpret_cast<const mono_unichar2*>(argument), length);
    MonoObject* exception = nullptr;
    MonoObject* const boxed = MONO(mono_runtime_invoke)(method, nullptr, &text, &exception);
    if (exception) return kMethodThrew;
    *result = *static_cast<std::uint32_t*>(MONO(mono_object_unbox)(boxed));
    return S_OK;
  }
};

struct RuntimeInfo final : Singleton<RuntimeInfo, ICLRRuntimeInfo, IID_ICLRRuntimeInfo> {
  HRESULT GetInterface(const GUID& classId, const GUID& interfaceId, void** object) override {
    return classId == CLSID_CLRRuntimeHost ? RuntimeHost::get(interfaceId, object) : E_NOINTERFACE;
  }

  HRESULT IsLoadable(std::int32_t* loadable) override {
    *loadable = monoLibrary() != nullptr;
    return S_OK;
  }
};

struct MetaHost final : Singleton<MetaHost, ICLRMetaHost, IID_ICLRMetaHost> {
  HRESULT GetRuntime(const char16_t* version, const GUID& interfaceId, void** runtime) override {
    return toNative(version) == kRuntimeVersion ? RuntimeInfo::get(interfaceId, runtime) : kRuntimeNotFound;
  }
};

}  // namespace

HRESULT CLRCreateInstance(const GUID& classId, const GUID& interfaceId, void** object) {
  return classId == CLSID_CLRMetaHost ? MetaHost::get(interfaceId, object) : E_NOINTERFACE;
}

}  // namespace platform
