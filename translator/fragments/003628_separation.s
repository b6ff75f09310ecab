; Moves the records at A4 and A1 apart horizontally by half the separation
; distance; D2.w against D3.w decides the direction.
        org     $003628
        moveq   #0, d1                  ; 003628
        move.w  $5B54(a5), d1           ; 00362A
        swap    d1                      ; 00362E
        asr.l   #1, d1                  ; 003630
        cmp.w   d3, d2                  ; 003632
        bcs.s   $003652                 ; 003634
        bhi.s   $00365C                 ; 003636
        moveq   #1, d2                  ; 003638
        cmpi.w  #$180, 24(a1)           ; 00363A
        bhi.s   $003646                 ; 003640
        moveq   #0, d2                  ; 003642
        neg.l   d1                      ; 003644
        move.b  49(a1), d3              ; 003646
        andi.b  #1, d3                  ; 00364A
        eor.b   d2, d3                  ; 00364E
        bne.s   $00365C                 ; 003650
        add.l   d1, 24(a4)              ; 003652
        sub.l   d1, 24(a1)              ; 003656
        rts                             ; 00365A
        add.l   d1, 24(a1)              ; 00365C
        sub.l   d1, 24(a4)              ; 003660
        rts                             ; 003664
