; panel step: three rows of (+340 + 1) cells from the ROM rows of the side and style, +340 counted up
; (at 12 the panel is complete), then the side label
        org     $022E1E
        moveq   #0, d1                  ; 022E1E
        moveq   #0, d2                  ; 022E20
        moveq   #0, d3                  ; 022E22
        move.b  340(a4), d1             ; 022E24
        move.b  d1, d3                  ; 022E28
        lea     $00074546.l, a2         ; 022E2A
        move.w  #$703A, d0              ; 022E30
        lea     $0007451C.l, a1         ; 022E34
        move.b  0(a1,d1.w), d2          ; 022E3A
        move.w  #$6900, d4              ; 022E3E
        tst.b   d5                      ; 022E42
        beq.w   $022E60                 ; 022E44
        lea     $00074552.l, a2         ; 022E48 second side
        add.w   d1, d1                  ; 022E4E
        lea     $0007452E.l, a1         ; 022E50
        move.w  0(a1,d1.w), d0          ; 022E56
        moveq   #0, d2                  ; 022E5A
        move.w  #$6A00, d4              ; 022E5C
        moveq   #0, d7                  ; 022E60
        move.b  339(a4), d7             ; 022E62
        andi.w  #$F, d7                 ; 022E66
        add.w   d7, d7                  ; 022E6A
        add.w   d7, d7                  ; 022E6C
        movea.l 0(a2,d7.w), a1          ; 022E6E
        adda.w  d2, a1                  ; 022E72
        swap    d0                      ; 022E74
        move.w  d4, d0                  ; 022E76
        move.l  d0, d1                  ; 022E78
        movea.l a1, a2                  ; 022E7A
        moveq   #2, d7                  ; 022E7C
        move.b  (a1)+, d0               ; 022E7E cell loop
        move.l  d0, $3C0000.l           ; 022E80
        addi.l  #$00200000, d0          ; 022E86
        dbf     d3, $022E7E             ; 022E8C
        moveq   #0, d3                  ; 022E90
        move.b  340(a4), d3             ; 022E92
        addi.l  #$00010000, d1          ; 022E96 next row
        move.l  d1, d0                  ; 022E9C
        lea     12(a2), a2              ; 022E9E
        movea.l a2, a1                  ; 022EA2
        dbf     d7, $022E7E             ; 022EA4
        addq.b  #1, 340(a4)             ; 022EA8
        cmpi.b  #12, 340(a4)            ; 022EAC
        bcs.s   $022EC0                 ; 022EB2
        move.b  #2, 333(a4)             ; 022EB4 panel complete
        move.b  #2, 340(a4)             ; 022EBA
        bra.w   $023126                 ; 022EC0
