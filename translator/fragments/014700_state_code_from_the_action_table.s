; state code 2 or 3 from the action table at $014744, else the bit test of
; the object's kind code in the table at $0127EA
        org     $014700
        lea     $014744(pc), a0         ; 014700
        nop                             ; 014704
        moveq   #2, d3                  ; 014706
        tst.b   0(a0,d4.w)              ; 014708
        beq.w   $01472A                 ; 01470C
        moveq   #3, d3                  ; 014710
        cmpi.b  #1, 0(a0,d4.w)          ; 014712
        beq.s   $01472A                 ; 014718
        moveq   #0, d0                  ; 01471A
        move.b  173(a4), d0             ; 01471C
        lea     $000127EA.l, a0         ; 014720
        bsr.w   $013F16                 ; 014726 bit test
        move.b  d3, 301(a4)             ; 01472A
        rts                             ; 01472E
