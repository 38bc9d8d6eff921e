# The packaged files are all made by the build, in a folder beside the programs.
set(ASSETS ${PROJECT_BINARY_DIR}/assets)

# Pictures: assets/art/UI/name.svg becomes UI/name.png, at the size that the drawing states.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/art
     assets/art/*.svg)
foreach(drawing ${drawings})
    cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
    add_custom_command(
        OUTPUT ${ASSETS}/${picture}
        COMMAND ${RSVG_CONVERT} --output ${ASSETS}/${picture} assets/art/${drawing}
        DEPENDS assets/art/${drawing}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    list(APPEND art_files ${ASSETS}/${picture})
endforeach()

foreach(font NotoSansCJK-Regular.ttc NotoSansCJK-Bold.ttc)
    add_custom_command(
        OUTPUT ${ASSETS}/Fonts/${font}
        COMMAND ${CMAKE_COMMAND} -E copy ${NOTO_CJK_FOLDER}/${font} ${ASSETS}/Fonts/${font}
        DEPENDS ${NOTO_CJK_FOLDER}/${font})
    list(APPEND art_files ${ASSETS}/Fonts/${font})
endforeach()
add_custom_target(art DEPENDS ${art_files})

# Leagues: hand-written clubs, filled with generated players and staff.
add_program(league_generator tools/league_generator/*.cpp data)
file(GLOB_RECURSE clubs CONFIGURE_DEPENDS assets/clubs/*)
add_custom_command(
    OUTPUT league_data.stamp
    COMMAND league_generator ${PROJECT_SOURCE_DIR}/assets/clubs ${ASSETS}
    COMMAND ${CMAKE_COMMAND} -E touch league_data.stamp
    DEPENDS league_generator ${clubs}
    COMMENT "Generating the leagues")
add_custom_target(league_data DEPENDS league_data.stamp)

# The intro plays the first of its forms that is packaged: the opening film, else the 3D pitcher,
# else the drawn title. Both files are drawn by our own generator, 1.5 MB together.
add_program(intro_generator tools/intro_generator/*.cpp core)
target_link_libraries(intro_generator PRIVATE glm::glm PkgConfig::FFMPEG ${TINYGLTF_LIBRARY})
set(intro_files Intro/pitcher.glb Opening/opening.mp4)
list(TRANSFORM intro_files PREPEND ${ASSETS}/)
foreach(file ${intro_files})
    add_custom_command(OUTPUT ${file} COMMAND intro_generator ${file} DEPENDS intro_generator)
endforeach()
add_custom_target(intro DEPENDS ${intro_files})

add_custom_target(assets ALL)
add_dependencies(assets art league_data intro)
