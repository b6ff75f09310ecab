; jump to the placement of the object's parts
        org     $05DDF6
        jmp     $6E4C.w                 ; 05DDF6
