; box overlap test of box A (record A1, box record A2, x word in D3) against box B (record A4,
; box record A6): centres from the x offsets (mirrored by the facing bit), the x overlap, then
; the y centres and overlap; apart on either axis: D3 := -1 and return; overlapping: D0/D1
; saved and the bit-set test of box A's type in the table at $003B7C called
        org     $003A36
        moveq   #0, d5                 ; 003A36
        move.b  1(a2), d5              ; 003A38
        ext.w   d5                     ; 003A3C
        btst    #0, 49(a1)             ; 003A3E
        beq.s   $003A48                ; 003A44
        neg.w   d5                     ; 003A46
        add.w   d5, d3                 ; 003A48
        move.w  d3, $5B58(a5)          ; 003A4A
        move.w  24(a4), d4             ; 003A4E
        moveq   #0, d5                 ; 003A52
        move.b  1(a6), d5              ; 003A54
        ext.w   d5                     ; 003A58
        btst    #0, 49(a4)             ; 003A5A
        beq.s   $003A64                ; 003A60
        neg.w   d5                     ; 003A62
        add.w   d5, d4                 ; 003A64
        move.w  d4, $5B5C(a5)          ; 003A66
        sub.w   d4, d3                 ; 003A6A
        bpl.s   $003A70                ; 003A6C
        neg.w   d3                     ; 003A6E
        moveq   #0, d4                 ; 003A70
        move.b  3(a2), d4              ; 003A72
        moveq   #0, d5                 ; 003A76
        move.b  3(a6), d5              ; 003A78
        add.w   d5, d4                 ; 003A7C
        sub.w   d4, d3                 ; 003A7E
        bpl.w   $003B72                ; 003A80
        neg.w   d3                     ; 003A84
        move.w  d3, $5B54(a5)          ; 003A86
        move.w  28(a1), d3             ; 003A8A
        sub.w   32(a1), d3             ; 003A8E
        moveq   #0, d5                 ; 003A92
        move.b  2(a2), d5              ; 003A94
        ext.w   d5                     ; 003A98
        add.w   d5, d3                 ; 003A9A
        move.w  d3, $5B5A(a5)          ; 003A9C
        move.w  28(a4), d4             ; 003AA0
        sub.w   32(a4), d4             ; 003AA4
        moveq   #0, d5                 ; 003AA8
        move.b  2(a6), d5              ; 003AAA
        ext.w   d5                     ; 003AAE
        add.w   d5, d4                 ; 003AB0
        move.w  d4, $5B5E(a5)          ; 003AB2
        sub.w   d4, d3                 ; 003AB6
        bpl.s   $003ABC                ; 003AB8
        neg.w   d3                     ; 003ABA
        moveq   #0, d4                 ; 003ABC
        move.b  4(a2), d4              ; 003ABE
        moveq   #0, d5                 ; 003AC2
        move.b  4(a6), d5              ; 003AC4
        add.w   d5, d4                 ; 003AC8
        sub.w   d4, d3                 ; 003ACA
        bpl.w   $003B72                ; 003ACC
        neg.w   d3                     ; 003AD0
        move.w  d3, $5B56(a5)          ; 003AD2
        movem.l d0-d1, -(a7)           ; 003AD6
        moveq   #0, d0                 ; 003ADA
        move.b  (a2), d0               ; 003ADC
        lea     $00003B7C.l, a0        ; 003ADE
        jsr     $013F16.l              ; 003AE4
