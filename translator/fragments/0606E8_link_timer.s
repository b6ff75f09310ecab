; link timer: the linked records moving, 80 frames counted, then the three
; records stopped and set at x 240, the object count lowered and the task freed
        org     $0606E8
        movea.l 140(a4), a0             ; 0606E8
        move.w  #1, 80(a0)              ; 0606EC
        movea.l 182(a4), a0             ; 0606F2
        move.w  #1, 80(a0)              ; 0606F6
        move.l  #$00060708, (a4)        ; 0606FC
        move.w  #80, 210(a4)            ; 060702
        subq.w  #1, 210(a4)             ; 060708
        bmi.s   $060710                 ; 06070C
        rts                             ; 06070E
        movea.l 136(a4), a0             ; 060710
        clr.w   80(a0)                  ; 060714
        move.w  #240, 24(a0)            ; 060718
        movea.l 140(a4), a0             ; 06071E
        clr.w   80(a0)                  ; 060722
        move.w  #240, 24(a0)            ; 060726
        movea.l 182(a4), a0             ; 06072C
        clr.w   80(a0)                  ; 060730
        move.w  #240, 24(a0)            ; 060734
        subq.w  #1, $5D2(a5)            ; 06073A
        jmp     $2C2C.w                 ; 06073E
