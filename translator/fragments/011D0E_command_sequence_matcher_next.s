; command sequence matcher: next record and the dispatch of its last step
        org     $011D0C
        filler  2                      ; 011D0C the code starts at 011D0E
        move.l  (a0)+, d1              ; 011D0E
        bmi.w   $011DCC                ; 011D10
        movea.l d1, a6                 ; 011D14
        moveq   #0, d1                 ; 011D16
        move.b  (a6)+, d1              ; 011D18
        bmi.w   $011DC6                ; 011D1A
        moveq   #0, d2                 ; 011D1E
        move.b  (a6)+, d2              ; 011D20
        move.w  (a6)+, d7              ; 011D22
        subq.w  #1, d2                 ; 011D24
        move.l  a0, d3                 ; 011D26
        move.l  a2, d4                 ; 011D28
        move.w  d1, d5                 ; 011D2A
        subq.w  #1, d5                 ; 011D2C
        add.w   d5, d5                 ; 011D2E
        adda.w  d5, a6                 ; 011D30
        move.b  -(a2), d6              ; 011D32
        moveq   #0, d5                 ; 011D34
        move.b  (a6), d5               ; 011D36
        movea.l $011D3E(pc,d5.w), a0   ; 011D38
        jmp     (a0)                   ; 011D3C
