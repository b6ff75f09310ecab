; Palette request and animation of a child that follows its parent's flag
; byte +208.
        org     $056CF0
        jsr     $004134.l               ; 056CF0 palette request
        jsr     $004D50.l               ; 056CF6
        andi.b  #$7F, 124(a4)           ; 056CFC
        move.l  #$00056D08, (a4)        ; 056D02
        movea.l 132(a4), a0             ; 056D08 parent
        tst.b   208(a0)                 ; 056D0C
        beq.s   display                 ; 056D10
        move.l  #$00056D18, (a4)        ; 056D12
        tst.b   124(a4)                 ; 056D18
        bpl.s   animate                 ; 056D1C
        move.l  #$00056D38, (a4)        ; 056D1E
        movea.l 132(a4), a0             ; 056D24
        addq.b  #1, 209(a0)             ; 056D28
        btst    #0, $2842(a5)           ; 056D2C
        bne.s   animate                 ; 056D32
        addq.b  #2, 209(a0)             ; 056D34
animate:
        jsr     $004D50.l               ; 056D38
display:
        jmp     $5152.w                 ; 056D3E display request
