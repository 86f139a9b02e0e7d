#include "shell/gtk/app_scheme.hpp"

#include <string>

#include "bundle/bundle.hpp"

namespace hinova::host::shell::gtk {

namespace {

void answer(WebKitURISchemeRequest* request, gpointer served) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  // A request without a path is looked up as "/".
  const auto* asset = bundle::resolve(path ? path : "/");
  if (!asset) {
    GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Recurso não encontrado: %s", path ? path : "");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }

  GBytes* bytes = nullptr;
  if (asset->gzip) {
    // A gzip asset is expanded into a heap string owned by the GBytes, and the lambda deletes it
    // when the last reference goes. Stored bytes are used in place, which g_bytes_new_static
    // allows only while that data stays valid.
    auto* body = new std::string(bundle::contents(*asset));
    bytes = g_bytes_new_with_free_func(body->data(), body->size(), [](gpointer data) { delete static_cast<std::string*>(data); }, body);
  } else {
    bytes = g_bytes_new_static(asset->stored.data(), asset->stored.size());
  }
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  const std::string type(asset->media_type);

  // The length given is the size actually served, after any decompression.
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, 200, nullptr);
  // WebKit reads the type from the response object for the page, and from the header map for
  // fetch() and module scripts; set both so they always agree.
  webkit_uri_scheme_response_set_content_type(response, type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type.c_str());
  soup_message_headers_append(headers, "Cache-Control", "no-cache");
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  if (served) (*static_cast<const ServeObserver*>(served))(webkit_uri_scheme_request_get_web_view(request), asset->name);

  // This function's references are dropped only after the request has been finished with the
  // response.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const ServeObserver* served) {
  // The observer pointer becomes the handler's user data with no destroy notify, hence the
  // header's rule that it outlive the context.
  webkit_web_context_register_uri_scheme(context, kAppScheme, answer, const_cast<ServeObserver*>(served), nullptr);
}

}  // namespace hinova::host::shell::gtk
