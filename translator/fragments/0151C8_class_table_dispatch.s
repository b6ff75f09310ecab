; action class from the byte table $073808 (row D0.w of 12, second half unless byte +245 is 1,
; column D1.w) into byte +303, then a jump through the long table $0151F4
        org     $0151C8
        mulu    #12, d0                 ; 0151C8
        cmpi.b  #1, 245(a4)             ; 0151CC
        beq.w   $0151D8                 ; 0151D2
        addq.w  #6, d0                  ; 0151D6
        add.w   d1, d0                  ; 0151D8
        moveq   #0, d1                  ; 0151DA
        lea     $00073808.l, a0         ; 0151DC
        move.b  0(a0,d0.w), d1          ; 0151E2
        move.b  d1, 303(a4)             ; 0151E6
        add.w   d1, d1                  ; 0151EA
        add.w   d1, d1                  ; 0151EC
        movea.l $0151F4(pc,d1.w), a0    ; 0151EE
        jmp     (a0)                    ; 0151F2
