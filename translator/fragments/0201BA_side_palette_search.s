; side palette: search of the side block's bytes for the action, then the
; palette queued from base $09D0 or $09ED
        org     $0201BA
        moveq   #0, d1                  ; 0201BA
        moveq   #2, d7                  ; 0201BC
        cmp.b   (a1)+, d0               ; 0201BE
        beq.w   $0201CA                 ; 0201C0
        addq.w  #1, d1                  ; 0201C4
        dbra    d7, $0201BA             ; 0201C6
        lea     6(a0), a0               ; 0201CA
        move.w  #$09D0, d2              ; 0201CE
        tst.b   0(a0,d1.w)              ; 0201D2
        beq.s   $0201DC                 ; 0201D6
        move.w  #$09ED, d2              ; 0201D8
        add.w   d2, d0                  ; 0201DC
        move.w  d0, d1                  ; 0201DE
        move.w  #$0030, d2              ; 0201E0
        move.w  #0, d3                  ; 0201E4
        jsr     $4310.w                 ; 0201E8 palette append
