// c_Url: a URL split into the parts an HTTP request needs.
//
//   scheme://username:password@domain:port/path?query#fragment
//
// Every part is optional. Missing parts take the defaults given at
// construction (scheme, port) or "/" for the path and "" for the rest. A "?"
// after the "#" belongs to the fragment. The port is read like atoi from at
// most 63 characters. The scheme does not change the port.
#pragma once

#include "runtime/object.h"
#include "runtime/string.h"

class c_Url : public Object {
public:
  c_Url(const String &url, const String &defaultScheme, int defaultPort);

  void p_Set2(const String &url);
  // path, then "?" + query and "#" + fragment when they are not empty.
  String p_FullPath() const;
  String p_Domain() const { return m_domain; }
  int p_Port() const { return m_port; }
  String p_Scheme() const { return m_scheme; }
  String p_Username() const { return m_username; }
  String p_Password() const { return m_password; }
  String p_Path() const { return m_path; }
  String p_Query() const { return m_query; }
  String p_Fragment() const { return m_fragment; }
  String p_Url() const { return m_url; }

private:
  String m_defaultScheme;
  int m_defaultPort;
  String m_url;
  String m_scheme;
  String m_username;
  String m_password;
  String m_domain;
  int m_port = 0;
  String m_path;
  String m_query;
  String m_fragment;
};
