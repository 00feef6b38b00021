# Run at install time: writes the starter and the desktop entry with the paths of the prefix they are
# installed under (which for a package is /usr, whatever the build was configured with), then installs
# them. Expects TEMPLATES, STAGING, BINDIR and DATADIR from the install rule that includes it.
foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    set(INSTALLED_${dir} "${${dir}}")
  else()
    set(INSTALLED_${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()

# One staging folder per destination, so that installs to several prefixes never share a file.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(staging "${STAGING}/${destination}")
configure_file("${TEMPLATES}/column-addition-start.in" "${staging}/column-addition-start" @ONLY)
configure_file("${TEMPLATES}/column-addition.desktop.in" "${staging}/column-addition.desktop" @ONLY)

file(INSTALL "${staging}/column-addition-start" DESTINATION "${INSTALLED_BINDIR}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(INSTALL "${staging}/column-addition.desktop" DESTINATION "${INSTALLED_DATADIR}/applications")
# Installed copies are all that is kept: a staging folder per scratch prefix would pile up in the build.
file(REMOVE_RECURSE "${staging}")
