; the display lists of the chosen side: its record's bytes +113 and +218, and
; in the play modes that show three, the side block's two lists in the order
; of its index bytes, each rotated right by one
        org     $058CF2
        clr.b   $6875(a5)               ; 058CF2
        clr.b   $6876(a5)               ; 058CF6
        clr.b   $6877(a5)               ; 058CFA
        clr.b   $6878(a5)               ; 058CFE
        clr.b   $6879(a5)               ; 058D02
        clr.b   $687A(a5)               ; 058D06
        lea     $100(a5), a0            ; 058D0A
        lea     $2843(a5), a1           ; 058D0E
        lea     $300(a5), a2            ; 058D12
        lea     $2854(a5), a3           ; 058D16
        btst    #0, $678D(a5)           ; 058D1A
        bne.s   $058D32                 ; 058D20
        lea     $300(a5), a0            ; 058D22
        lea     $2854(a5), a1           ; 058D26
        lea     $100(a5), a2            ; 058D2A
        lea     $2843(a5), a3           ; 058D2E
        tst.b   368(a0)                 ; 058D32
        bpl.s   $058D3C                 ; 058D36
        movea.l a2, a0                  ; 058D38
        movea.l a3, a1                  ; 058D3A
        lea     9(a1), a2               ; 058D3C
        lea     3(a1), a3               ; 058D40
        lea     6(a1), a6               ; 058D44
        move.b  113(a0), $6875(a5)      ; 058D48
        move.b  113(a0), d3             ; 058D4E
        move.b  218(a0), $6878(a5)      ; 058D52
        btst    #0, $2842(a5)           ; 058D58
        bne.s   $058D62                 ; 058D5E
        rts                             ; 058D60
        cmpi.b  #5, $2842(a5)           ; 058D62
        bne.s   $058D6C                 ; 058D68
        rts                             ; 058D6A
        lea     $6875(a5), a0           ; 058D6C
        lea     $6878(a5), a1           ; 058D70
        moveq   #2, d7                  ; 058D74
        moveq   #0, d0                  ; 058D76
        move.b  (a2)+, d0               ; 058D78
        move.b  0(a3,d0.w), (a0)+       ; 058D7A
        move.b  0(a6,d0.w), (a1)+       ; 058D7E
        dbra    d7, $058D76             ; 058D82
        lea     $6875(a5), a0           ; 058D86
        lea     $6878(a5), a1           ; 058D8A
        move.b  (a0), d0                ; 058D8E
        move.b  1(a0), d1               ; 058D90
        move.b  2(a0), d2               ; 058D94
        move.b  (a1), d3                ; 058D98
        move.b  1(a1), d4               ; 058D9A
        move.b  2(a1), d5               ; 058D9E
        move.b  d2, (a0)                ; 058DA2
        move.b  d5, (a1)                ; 058DA4
        move.b  d0, 1(a0)               ; 058DA6
        move.b  d3, 1(a1)               ; 058DAA
        move.b  d1, 2(a0)               ; 058DAE
        move.b  d4, 2(a1)               ; 058DB2
        rts                             ; 058DB6
