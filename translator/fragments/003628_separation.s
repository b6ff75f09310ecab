; Moves the records at A4 and A1 apart horizontally by half the separation
; distance. D2.w against D3.w (unsigned) decides the direction: below, A4
; moves by +D1 and A1 by -D1; above, the reverse. When they are equal, A1's
; pixel x against $180 and A1's facing bit decide.
        org     $003628
        moveq   #0, d1                  ; 003628
        move.w  $5B54(a5), d1           ; 00362A
        swap    d1                      ; 00362E
        asr.l   #1, d1                  ; 003630
        cmp.w   d3, d2                  ; 003632
        beq.w   $003640                 ; 003634
        bhi.w   $00366C                 ; 003638
        bra.w   $003660                 ; 00363C
        moveq   #1, d2                  ; 003640
        move.w  24(a1), d0              ; 003642
        cmpi.w  #$180, d0               ; 003646
        bhi.w   $003652                 ; 00364A
        moveq   #0, d2                  ; 00364E
        neg.l   d1                      ; 003650
        move.b  49(a1), d3              ; 003652
        andi.b  #1, d3                  ; 003656
        eor.b   d2, d3                  ; 00365A
        bne.w   $00366C                 ; 00365C
        add.l   d1, 24(a4)              ; 003660
        sub.l   d1, 24(a1)              ; 003664
        bra.w   $003674                 ; 003668
        add.l   d1, 24(a1)              ; 00366C
        sub.l   d1, 24(a4)              ; 003670
        rts                             ; 003674
