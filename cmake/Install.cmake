# Install rules: <prefix>/bin/client and <prefix>/bin/testserver, the client's assets in
# <prefix>/share/casino-client/assets (found relative to the executable; a build folder falls
# back to the source tree), and the test server's scenarios in
# <prefix>/share/casino-client/scenarios.
include(GNUInstallDirs)
set(CASINO_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/casino-client)
if(TARGET client)
  install(TARGETS client RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET testserver)
  install(TARGETS testserver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CASINO_SOURCE_ROOT}/assets/ DESTINATION ${CASINO_SHARE_DIR}/assets)
install(DIRECTORY ${CASINO_SOURCE_ROOT}/tools/testserver/scenarios/
        DESTINATION ${CASINO_SHARE_DIR}/scenarios)
