# cmake -DSLIDES=<slides.txt> -DOUT=<file.fodp> -P write_presentation.cmake
#
# Writes a flat ODF presentation (one XML file that LibreOffice Impress opens)
# from a slide text: "lang ar|fr", "= title" and the subtitle on the next line,
# then "== slide title" and "- line" for each further slide; "#" starts a note.
# An existing file that this script did not write is a real presentation and
# is kept.
cmake_minimum_required(VERSION 3.25)

set(marker "ykt placeholder presentation")
if(NOT SLIDES OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DSLIDES=<slides.txt> -DOUT=<file.fodp> -P write_presentation.cmake")
endif()
if(EXISTS "${OUT}")
  file(READ "${OUT}" existing)
  string(FIND "${existing}" "${marker}" ours)
  if(ours EQUAL -1)
    return()
  endif()
endif()
if(NOT EXISTS "${SLIDES}")
  message(FATAL_ERROR "${SLIDES}: the slide text is missing")
endif()

function(xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(text_frame style y height text out)
  xml_escape("${text}" text)
  set(${out} "    <draw:frame draw:style-name=\"frame\" svg:x=\"1.5cm\" svg:y=\"${y}\" svg:width=\"25cm\" svg:height=\"${height}\"><draw:text-box><text:p text:style-name=\"${style}\">${text}</text:p></draw:text-box></draw:frame>\n" PARENT_SCOPE)
endfunction()

file(STRINGS "${SLIDES}" lines ENCODING UTF-8)
set(lang "")
set(title "")
set(pages "")
set(page "")
set(line_y 0)
set(slide 0)
set(after_title FALSE)
macro(close_page)
  if(slide GREATER 0)
    string(APPEND pages "  <draw:page draw:name=\"slide${slide}\" draw:style-name=\"page\" draw:master-page-name=\"Default\">\n${page}  </draw:page>\n")
  endif()
  set(page "")
endmacro()
foreach(line IN LISTS lines)
  if(line MATCHES "^#")
    continue()
  elseif(line MATCHES "^lang (.+)$")
    set(lang "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^= (.+)$")
    close_page()
    math(EXPR slide "${slide} + 1")
    set(title "${CMAKE_MATCH_1}")
    text_frame(${lang}-show-title 4.5cm 3.5cm "${CMAKE_MATCH_1}" frame)
    string(APPEND page "${frame}")
    set(after_title TRUE)
  elseif(after_title)
    text_frame(${lang}-subtitle 9cm 2.5cm "${line}" frame)
    string(APPEND page "${frame}")
    set(after_title FALSE)
  elseif(line MATCHES "^== (.+)$")
    close_page()
    math(EXPR slide "${slide} + 1")
    text_frame(${lang}-title 1cm 2.5cm "${CMAKE_MATCH_1}" frame)
    string(APPEND page "${frame}")
    set(line_y 45)
  elseif(line MATCHES "^- (.+)$")
    text_frame(${lang}-line ${line_y}mm 2.8cm "${CMAKE_MATCH_1}" frame)
    string(APPEND page "${frame}")
    math(EXPR line_y "${line_y} + 30")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${SLIDES}: cannot read the line \"${line}\"")
  endif()
endforeach()
close_page()
if(NOT lang MATCHES "^(ar|fr)$" OR slide LESS 2)
  message(FATAL_ERROR "${SLIDES}: needs \"lang ar\" or \"lang fr\", a title slide and at least one more slide")
endif()

# Arabic runs from right to left.
if(lang STREQUAL "ar")
  set(writing "style:writing-mode=\"rl-tb\"")
  set(direction "${writing} fo:text-align=\"end\"")
else()
  set(writing "style:writing-mode=\"lr-tb\"")
  set(direction "${writing} fo:text-align=\"start\"")
endif()
set(centred "${writing} fo:text-align=\"center\"")
macro(font size bold colour out)
  set(${out} "fo:font-size=\"${size}\" style:font-size-complex=\"${size}\" fo:font-weight=\"${bold}\" style:font-weight-complex=\"${bold}\" fo:color=\"${colour}\" style:font-name=\"DejaVu Sans\" style:font-name-complex=\"DejaVu Sans\"")
endmacro()
font(40pt bold "#ffd700" show_title_font)
font(24pt normal "#ffffff" subtitle_font)
font(32pt bold "#ffd700" title_font)
font(24pt normal "#ffffff" line_font)
xml_escape("${title}" title)

set(document "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"
 xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\"
 xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"
 xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\"
 xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\"
 xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\"
 xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\"
 xmlns:dc=\"http://purl.org/dc/elements/1.1/\"
 xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\"
 office:version=\"1.3\" office:mimetype=\"application/vnd.oasis.opendocument.presentation\">
 <office:meta>
  <meta:generator>${marker}</meta:generator>
  <dc:title>${title}</dc:title>
  <dc:language>${lang}</dc:language>
 </office:meta>
 <office:font-face-decls>
  <style:font-face style:name=\"DejaVu Sans\" svg:font-family=\"'DejaVu Sans'\"/>
 </office:font-face-decls>
 <office:automatic-styles>
  <style:page-layout style:name=\"layout\">
   <style:page-layout-properties fo:margin-top=\"0cm\" fo:margin-bottom=\"0cm\" fo:margin-left=\"0cm\" fo:margin-right=\"0cm\" fo:page-width=\"28cm\" fo:page-height=\"15.75cm\" style:print-orientation=\"landscape\"/>
  </style:page-layout>
  <style:style style:name=\"page\" style:family=\"drawing-page\">
   <style:drawing-page-properties draw:fill=\"solid\" draw:fill-color=\"#1f5f3f\" presentation:background-visible=\"true\"/>
  </style:style>
  <style:style style:name=\"frame\" style:family=\"graphic\">
   <style:graphic-properties draw:stroke=\"none\" draw:fill=\"none\" draw:textarea-vertical-align=\"middle\" fo:wrap-option=\"wrap\"/>
  </style:style>
  <style:style style:name=\"${lang}-show-title\" style:family=\"paragraph\">
   <style:paragraph-properties ${centred}/>
   <style:text-properties ${show_title_font}/>
  </style:style>
  <style:style style:name=\"${lang}-subtitle\" style:family=\"paragraph\">
   <style:paragraph-properties ${centred}/>
   <style:text-properties ${subtitle_font}/>
  </style:style>
  <style:style style:name=\"${lang}-title\" style:family=\"paragraph\">
   <style:paragraph-properties ${direction}/>
   <style:text-properties ${title_font}/>
  </style:style>
  <style:style style:name=\"${lang}-line\" style:family=\"paragraph\">
   <style:paragraph-properties ${direction}/>
   <style:text-properties ${line_font}/>
  </style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name=\"Default\" style:page-layout-name=\"layout\" draw:style-name=\"page\"/>
 </office:master-styles>
 <office:body>
  <office:presentation>
${pages}  </office:presentation>
 </office:body>
</office:document>
")

if(DEFINED existing AND existing STREQUAL document)
  return()
endif()
file(WRITE "${OUT}" "${document}")
message(STATUS "Wrote the placeholder presentation ${OUT}")
