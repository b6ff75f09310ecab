; Name entry time-out: while the countdown lasts nothing happens; when it
; runs out every character not yet entered becomes 'A' and the entry is
; marked finished.
        org     $0029DC
        subq.w  #1, 16(a4)              ; 0029DC countdown
        bcc.w   $0015F2                 ; 0029E0
        lea     10(a4), a0              ; 0029E4 the three characters
        moveq   #2, d0                  ; 0029E8
        cmpi.b  #$FF, (a0)+             ; 0029EA not entered
        bne.w   $0029F8                 ; 0029EE
        move.b  #$41, -1(a0)            ; 0029F2
        dbra    d0, $0029EA             ; 0029F8
        ori.b   #$80, 15(a4)            ; 0029FC finished
        rts                             ; 002A02
