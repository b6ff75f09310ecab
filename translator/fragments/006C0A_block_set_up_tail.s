; end of the set-up from a parameter block: screen box words from D0 and the
; block's y word, both data pointers, full-size display, flag bytes cleared
        org     $006C0A
        subi.w  #97, 138(a4)            ; 006C0A
        move.w  d0, 136(a4)             ; 006C10
        addi.w  #417, 136(a4)           ; 006C14
        moveq   #0, d0                  ; 006C1A
        move.w  (a0)+, d0               ; 006C1C
        move.w  d0, 28(a4)              ; 006C1E obj_y
        subi.w  #16, d0                 ; 006C22
        move.w  d0, 140(a4)             ; 006C26
        clr.l   32(a4)                  ; 006C2A obj_height
        addi.w  #288, d0                ; 006C2E
        move.w  d0, 142(a4)             ; 006C32
        move.l  a0, 128(a4)             ; 006C36
        move.l  a0, 132(a4)             ; 006C3A
        move.w  #32, 96(a4)             ; 006C3E
        move.w  #$FFFF, 46(a4)          ; 006C44 obj_scale: full size
        clr.l   224(a4)                 ; 006C4A
        clr.l   228(a4)                 ; 006C4E
        clr.l   232(a4)                 ; 006C52
        clr.l   236(a4)                 ; 006C56
        clr.l   240(a4)                 ; 006C5A
        clr.l   244(a4)                 ; 006C5E
        clr.l   248(a4)                 ; 006C62
        clr.l   252(a4)                 ; 006C66
        clr.w   $6838(a5)               ; 006C6A vertical offset
        rts                             ; 006C6E
