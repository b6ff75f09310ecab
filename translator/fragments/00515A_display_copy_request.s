; display request for a frozen copy of the record: the drawing fields go into the
; next 64-byte copy entry (byte 0 = $FF marks a copy), whose low address word is then
; inserted into the display order table by key, as the plain request does from $0051C8
        org     $00515A
        move.l  36(a4), d0              ; 00515A screen words
        move.l  24(a4), d1              ; 00515E
        move.l  28(a4), d2              ; 005162
        move.l  32(a4), d3              ; 005166
        move.l  46(a4), d4              ; 00516A scale, scale index, facing
        move.w  44(a4), d5              ; 00516E display key
        move.w  58(a4), d6              ; 005172
        move.l  60(a4), d7              ; 005176
        movea.l 40(a4), a1              ; 00517A
        movea.l $603A(a5), a3           ; 00517E next copy entry
        cmpa.l  #$10A700, a3            ; 005182
        ble.s   $00518E                 ; 005188
        moveq   #-1, d6                 ; 00518A copy area used up
        rts                             ; 00518C
        move.b  #$FF, (a3)              ; 00518E
        addi.w  #$40, $603C(a5)         ; 005192
        move.l  d0, 36(a3)              ; 005198
        move.l  d1, 24(a3)              ; 00519C
        move.l  d2, 28(a3)              ; 0051A0
        move.l  d3, 32(a3)              ; 0051A4
        move.l  d4, 46(a3)              ; 0051A8
        move.w  d5, 44(a3)              ; 0051AC
        move.w  d6, 58(a3)              ; 0051B0
        move.l  d7, 60(a3)              ; 0051B4
        move.l  a1, 40(a3)              ; 0051B8
        move.w  a3, d1                  ; 0051BC word to insert
        lea     $2866(a5), a0           ; 0051BE display order table
        move.w  d5, d0                  ; 0051C2
        lsr.w   #3, d0                  ; 0051C4
        add.w   d0, d0                  ; 0051C6 first slot to try
        moveq   #0, d2                  ; 0051C8
        move.w  0(a0,d0.w), d2          ; 0051CA
        beq.s   $0051F6                 ; 0051CE empty slot
        lea     $100000.l, a1           ; 0051D0
        adda.l  d2, a1                  ; 0051D6 the occupant
        move.w  44(a1), d3              ; 0051D8
        cmp.w   d3, d5                  ; 0051DC
        bhi.s   $0051F2                 ; 0051DE lower key: passed over
        cmp.w   $6038(a5), d0           ; 0051E0
        bhi.s   $0051EA                 ; 0051E4
        move.w  d0, $6038(a5)           ; 0051E6
        move.w  d1, 0(a0,d0.w)          ; 0051EA
        move.w  d2, d1                  ; 0051EE the occupant moves on
        move.w  d3, d4                  ; 0051F0
        addq.w  #2, d0                  ; 0051F2
        bra.s   $0051C8                 ; 0051F4
        cmp.w   $6038(a5), d0           ; 0051F6
        bhi.s   $005200                 ; 0051FA
        move.w  d0, $6038(a5)           ; 0051FC lowest slot written
        move.w  d1, 0(a0,d0.w)          ; 005200
