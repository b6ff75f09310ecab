; per-side task: the label selection (not in mode 5), then each frame the
; dispatch through the offset table $023BFA unless the sides are busy
        org     $023BBA
        btst    #0, $2842(a5)           ; 023BBA
        beq.s   $023BCE                 ; 023BC0
        cmpi.b  #5, $2842(a5)           ; 023BC2
        beq.s   $023BCE                 ; 023BC8
        bsr.w   $023EAA                 ; 023BCA
        move.l  #$00023BD4, (a4)        ; 023BCE
        tst.b   $283A(a5)               ; 023BD4
        bpl.s   $023BE2                 ; 023BD8
        move.l  #$00023BB2, (a4)        ; 023BDA
        rts                             ; 023BE0
        moveq   #0, d0                  ; 023BE2
        move.b  207(a4), d0             ; 023BE4
        lea     $023BFA.l, a0           ; 023BE8
        add.w   d0, d0                  ; 023BEE
        move.w  (a0,d0.w), d0           ; 023BF0
        adda.w  d0, a0                  ; 023BF4
        jmp     (a0)                    ; 023BF6
        filler  2                       ; 023BF8
