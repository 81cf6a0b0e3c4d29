# Installing the toolkit for programs of one's own: the libraries, the public
# headers under an mq/ prefix (<mq/toolkit.hpp>, <mq/draw/lines.hpp>...), a
# CMake package (find_package(MQToolkit) with MQ::toolkit and MQ::host), a
# pkg-config file (mq-toolkit), the executables and the demonstration's data.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The toolkit's layers from the machine up; MQ::toolkit is all of them.
set(MQ_TOOLKIT_LAYERS pc basic input video draw text image ui)
set(MQ_PUBLIC_LAYERS ${MQ_TOOLKIT_LAYERS} host)

add_library(mq_toolkit INTERFACE)
set(toolkit_libraries)
foreach(layer ${MQ_TOOLKIT_LAYERS})
  list(APPEND toolkit_libraries mq_${layer})
endforeach()
# Listed from the top down, so that a static link finds every routine below.
list(REVERSE toolkit_libraries)
target_link_libraries(mq_toolkit INTERFACE ${toolkit_libraries})
target_include_directories(mq_toolkit INTERFACE $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>)
add_library(MQ::toolkit ALIAS mq_toolkit)
add_library(MQ::host ALIAS mq_host)
set_target_properties(mq_toolkit PROPERTIES EXPORT_NAME toolkit)

foreach(layer ${MQ_PUBLIC_LAYERS})
  set_target_properties(mq_${layer} PROPERTIES EXPORT_NAME ${layer})
  target_include_directories(mq_${layer} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endforeach()

# In the build tree <mq/LAYER/x.hpp> reaches the sources too, so that code
# written against the installed headers also builds here.
foreach(layer ${MQ_PUBLIC_LAYERS})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include/mq)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${PROJECT_BINARY_DIR}/include/mq/${layer}
       SYMBOLIC)
endforeach()
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/include/mq/toolkit.hpp
     ${PROJECT_BINARY_DIR}/include/mq/toolkit.hpp SYMBOLIC)

set(installed_libraries)
foreach(layer ${MQ_PUBLIC_LAYERS})
  list(APPEND installed_libraries mq_${layer})
endforeach()
install(TARGETS ${installed_libraries} mq_toolkit EXPORT MQToolkitTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

set(MQ_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/MQToolkit)
install(EXPORT MQToolkitTargets NAMESPACE MQ:: DESTINATION ${MQ_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/MQToolkitConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/MQToolkitConfig.cmake
                              INSTALL_DESTINATION ${MQ_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MQToolkitConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MQToolkitConfig.cmake
              ${PROJECT_BINARY_DIR}/MQToolkitConfigVersion.cmake
        DESTINATION ${MQ_CMAKE_DIR})

# pkg-config: the toolkit and the front-ends in one, as most programs need both.
set(pc_libs)
foreach(layer host ui image text draw video input basic pc)
  string(APPEND pc_libs " -lmq_${layer}")
endforeach()
# The prefix is found from the file's own place, so --prefix at install time holds.
file(RELATIVE_PATH pc_prefix_from_pcfiledir /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/mq-toolkit.pc.in ${PROJECT_BINARY_DIR}/mq-toolkit.pc
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/mq-toolkit.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The headers: the sources' "layer/x.hpp" includes become <mq/layer/x.hpp>.
install(CODE "
  set(MQ_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(MQ_STAGING_DIR \"${PROJECT_BINARY_DIR}/installed-headers\")
  set(MQ_HEADER_LAYERS \"${MQ_PUBLIC_LAYERS}\")
  set(MQ_INCLUDE_DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_INCLUDEDIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/install_headers.cmake\")")

# The executables, and the demonstration's data where mqdemo looks for it.
set(installed_programs mqdemo)
foreach(tool menutry mqpcx mqpictures fontc mqpc mqbasic)
  if(TARGET ${tool})
    list(APPEND installed_programs ${tool})
  endif()
endforeach()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mq/mqdemo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        OPTIONAL)
