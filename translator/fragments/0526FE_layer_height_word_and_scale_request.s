; Layer height: the x word into A5+$3082, then the word A5+$3092 := the
; height word of obj_y minus that of obj_height plus the offset A5+$6838,
; the scale request, and on to the object display step.
        org     $0526FE
        move.w  24(a4), $3082(a5)       ; 0526FE
        move.w  28(a4), d0              ; 052704
        sub.w   32(a4), d0              ; 052708
        add.w   $6838(a5), d0           ; 05270C
        move.w  d0, $3092(a5)           ; 052710
        jsr     $732C.w                 ; 052714
        jmp     $6E4C.w                 ; 052718
