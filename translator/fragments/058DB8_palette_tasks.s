; Three palette pairs into the record's blocks at +194, +204 and +80, three
; palette tasks working on them, then the task ends.
        org     $058DB8
        moveq   #0, d0                  ; 058DB8
        lea     $6875(a5), a0           ; 058DBA
        lea     $6878(a5), a1           ; 058DBE
        bsr.w   $058F02                 ; 058DC2 palette number
        move.w  d1, 194(a4)             ; 058DC6
        move.w  #16, 196(a4)            ; 058DCA
        addq.w  #1, d1                  ; 058DD0
        move.w  d1, 198(a4)             ; 058DD2
        move.w  #17, 200(a4)            ; 058DD6
        move.w  #$FFFF, 202(a4)         ; 058DDC end mark
        moveq   #0, d0                  ; 058DE2
        lea     $6876(a5), a0           ; 058DE4
        lea     $6879(a5), a1           ; 058DE8
        bsr.w   $058F02                 ; 058DEC
        move.w  d1, 204(a4)             ; 058DF0
        move.w  #48, 206(a4)            ; 058DF4
        addq.w  #1, d1                  ; 058DFA
        move.w  d1, 208(a4)             ; 058DFC
        move.w  #49, 210(a4)            ; 058E00
        move.w  #$FFFF, 212(a4)         ; 058E06 end mark
        moveq   #0, d0                  ; 058E0C
        lea     $6877(a5), a0           ; 058E0E
        lea     $687A(a5), a1           ; 058E12
        bsr.w   $058F02                 ; 058E16
        move.w  d1, 80(a4)              ; 058E1A
        move.w  #50, 82(a4)             ; 058E1E
        addq.w  #1, d1                  ; 058E24
        move.w  d1, 84(a4)              ; 058E26
        move.w  #51, 86(a4)             ; 058E2A
        move.w  #$FFFF, 88(a4)          ; 058E30 end mark
        lea     $004C0A.l, a0           ; 058E36 palette task handler
        move.w  #$3500, d0              ; 058E3C
        jsr     $002BB8.l               ; 058E40 task allocation
        lea     194(a4), a0             ; 058E46
        move.l  a0, 10(a1)              ; 058E4A
        move.l  #$00058EFC, 14(a1)      ; 058E4E
        move.w  #6, 26(a1)              ; 058E56
        move.w  #6, 28(a1)              ; 058E5C
        move.w  #6, 30(a1)              ; 058E62
        move.b  #1, 32(a1)              ; 058E68
        move.b  #1, 33(a1)              ; 058E6E
        lea     $004C0A.l, a0           ; 058E74 palette task handler
        move.w  #$3500, d0              ; 058E7A
        jsr     $002BB8.l               ; 058E7E task allocation
        lea     204(a4), a0             ; 058E84
        move.l  a0, 10(a1)              ; 058E88
        move.l  #$00058EFC, 14(a1)      ; 058E8C
        move.w  #6, 26(a1)              ; 058E94
        move.w  #6, 28(a1)              ; 058E9A
        move.w  #6, 30(a1)              ; 058EA0
        move.b  #1, 32(a1)              ; 058EA6
        move.b  #1, 33(a1)              ; 058EAC
        lea     $004C0A.l, a0           ; 058EB2 palette task handler
        move.w  #$3500, d0              ; 058EB8
        jsr     $002BB8.l               ; 058EBC task allocation
        lea     80(a4), a0              ; 058EC2
        move.l  a0, 10(a1)              ; 058EC6
        move.l  #$00058EFC, 14(a1)      ; 058ECA
        move.w  #6, 26(a1)              ; 058ED2
        move.w  #6, 28(a1)              ; 058ED8
        move.w  #6, 30(a1)              ; 058EDE
        move.b  #1, 32(a1)              ; 058EE4
        move.b  #1, 33(a1)              ; 058EEA
        jmp     $002C2C.l               ; 058EF0 task free
