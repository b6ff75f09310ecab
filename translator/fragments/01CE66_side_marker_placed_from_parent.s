; child marker placed at the parent's coordinate pair of its index, its mark
; byte by side and the parent's byte list; gone when its side's bit of
; A5+$670F is set
        org     $01CE66
        movea.l 132(a4), a3             ; 01CE66 parent
        lea     80(a3), a0              ; 01CE6A
        lea     84(a3), a1              ; 01CE6E
        moveq   #0, d0                  ; 01CE72
        move.b  206(a4), d0             ; 01CE74
        move.w  d0, d1                  ; 01CE78
        add.w   d0, d0                  ; 01CE7A
        add.w   d0, d0                  ; 01CE7C
        move.w  0(a1,d0.w), 24(a4)      ; 01CE7E
        move.w  2(a1,d0.w), 28(a4)      ; 01CE84
        move.b  #$81, 58(a4)            ; 01CE8A
        tst.b   368(a4)                 ; 01CE90 side
        beq.s   $01CE9C                 ; 01CE94
        move.b  #$82, 58(a4)            ; 01CE96
        tst.b   0(a0,d1.w)              ; 01CE9C
        beq.s   $01CEA8                 ; 01CEA0
        move.b  #$83, 58(a4)            ; 01CEA2
        move.b  368(a4), d0             ; 01CEA8
        addq.b  #2, d0                  ; 01CEAC
        btst    d0, $670F(a5)           ; 01CEAE
        beq.s   $01CEB8                 ; 01CEB2
        jmp     $2C2C.w                 ; 01CEB4 task free
        jsr     $4D50.w                 ; 01CEB8 animation step
