; layer 2 word, both layers updated, video mode 1, auxiliary tasks 0 to 2;
; requests $10 and $22 unless the pick bonus is set
        org     $05021E
        move.w  #$0020, $3078(a5)       ; 05021E
        move.b  #3, $2786(a5)           ; 050224
        moveq   #1, d0                  ; 05022A
        jsr     $3C6E.w                 ; 05022C video mode
        moveq   #0, d0                  ; 050230
        lea     $050270(pc), a0         ; 050232
        jsr     $6B08.w                 ; 050236
        moveq   #1, d0                  ; 05023A
        lea     $050368(pc), a0         ; 05023C
        jsr     $6B08.w                 ; 050240
        moveq   #2, d0                  ; 050244
        lea     $0503BE(pc), a0         ; 050246
        jsr     $6B08.w                 ; 05024A
        tst.b   $27ED(a5)               ; 05024E
        beq.s   $050256                 ; 050252
        rts                             ; 050254
        move.w  #$0010, d0              ; 050256
        jsr     $6AA8.w                 ; 05025A
        movem.l d0-d1/a0, -(a7)         ; 05025E
        move.w  #$0022, d0              ; 050262
        jsr     $6A7E.w                 ; 050266
        movem.l (a7)+, d0-d1/a0         ; 05026A
        rts                             ; 05026E
