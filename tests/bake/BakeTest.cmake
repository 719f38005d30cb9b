# Runs the bake tool (-DBAKE) on small sheets that it writes under -DWORK.
cmake_minimum_required(VERSION 3.25)

function(bake content)
    file(REMOVE_RECURSE ${WORK})
    set(svg [[<svg xmlns="http://www.w3.org/2000/svg">]])
    file(WRITE ${WORK}/shared/shapes.svg "${svg}<rect id='block' x='-30' y='-15' width='60' height='60'/></svg>")
    file(WRITE ${WORK}/demo/table.csv "name,points\nsmall,\"0,0 30,0 30,30\"\nlarge,\"0,0 90,0 90,90\"\n")
    file(WRITE ${WORK}/demo/sheet.svg "${svg}${content}</svg>")
    execute_process(COMMAND ${BAKE} atlas demo shared out WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE status ERROR_VARIABLE complaint)
    return(PROPAGATE status complaint)
endfunction()

function(expect_field expected)
    file(READ ${WORK}/out/demo.json atlas)
    string(JSON actual GET "${atlas}" ${ARGN})
    if(NOT actual EQUAL expected)
        message(SEND_ERROR "${ARGN} is ${actual}, not ${expected}")
    endif()
endfunction()

function(expect_refusal content reason)
    bake("${content}")
    if(status EQUAL 0 OR NOT complaint MATCHES "sheet.svg: .*${reason}")
        message(SEND_ERROR "Expected '${reason}' for ${content}, got: ${complaint}")
    endif()
endfunction()

bake([[<g id="inked" data-box="auto"><use href="#block"/></g>
       <g id="dense" data-box="0 0 30 30" data-density="2" data-slice="1 2 3 4"><use href="#block"/></g>
       <g id="vast" data-box="0 0 3060 3060"><rect width="3060" height="3060"/></g>
       <g id="margined" data-box="-60 -60 240 240" data-slice="30 30 30 30"><use href="#block"/></g>
       <template data-table="table.csv">
         <g id="{{name}}" data-box="auto"><polygon points="{{points}}"/></g>
       </template>]])
expect_field(60 sprites inked size 0)
expect_field(40 sprites inked rect 2)
expect_field(0.75 sprites inked pivot 1)
expect_field(40 sprites dense rect 2)
expect_field(4 sprites dense slice 3)
expect_field(1 sprites dense page)
expect_field(2048 pages 0 width)
expect_field(0 sprites vast trim 2)
expect_field(2040 sprites vast solid 3)
# The block fills 40 of its 160 pixels a side: one clear pixel stays around it, and the sprite keeps its
# size, pivot and slice.
expect_field(42 sprites margined rect 2)
expect_field(19 sprites margined trim 0)
expect_field(29 sprites margined trim 1)
expect_field(99 sprites margined trim 2)
expect_field(89 sprites margined trim 3)
expect_field(40 sprites margined solid 3)
expect_field(240 sprites margined size 1)
expect_field(0.25 sprites margined pivot 0)
expect_field(0.75 sprites margined pivot 1)
expect_field(30 sprites margined slice 2)
expect_field(30 sprites small size 0)
expect_field(90 sprites large size 0)

expect_refusal([[<g>]] "bad XML at line 1")
expect_refusal([[<g id="a"/><g id="a"/>]] "duplicate id 'a'")
expect_refusal([[<g id="a" data-box="auto"/>]] "'a' draws nothing")
expect_refusal([[<g id="a" data-box="0 0 9"/>]] "'a' data-box")
expect_refusal([[<g id="a" data-box="0 0 4000 9"><use href="#block"/></g>]] "'a' is 2667x6 pixels")
expect_refusal([[<g id="a" data-box="auto"><use href="#gone"/></g>]] "'a' refers to '#gone'")
expect_refusal([[<g id="a" data-box="auto" fill="url(#gone)"/>]] "'a' refers to '#gone'")
expect_refusal([[<template data-table="table.csv">{{tint}}</template>]] "no column 'tint'")
