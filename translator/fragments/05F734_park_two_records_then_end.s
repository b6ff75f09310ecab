; countdown, then the two controlled records stopped at x 124 and 184 and the
; task ended
        org     $05F734
        subq.w  #1, 210(a4)             ; 05F734
        bmi.s   $05F73C                 ; 05F738
        rts                             ; 05F73A
        movea.l 136(a4), a0             ; 05F73C
        clr.l   80(a0)                  ; 05F740
        move.w  #124, 24(a0)            ; 05F744
        movea.l 140(a4), a0             ; 05F74A
        clr.l   80(a0)                  ; 05F74E
        move.w  #184, 24(a0)            ; 05F752
        jmp     $2C2C.w                 ; 05F758 task free
