; fader colour step, second and third components: each less its fade word,
; held to 0..31, then the colour packed again
        org     $00465E
        sub.w   $592C(a5), d3           ; 00465E
        bpl.s   $004668                 ; 004662
        moveq   #0, d3                  ; 004664
        bra.s   $004670                 ; 004666
        cmpi.w  #31, d3                 ; 004668
        bls.s   $004670                 ; 00466C
        moveq   #31, d3                 ; 00466E
        sub.w   $592A(a5), d4           ; 004670
        bpl.s   $00467A                 ; 004674
        moveq   #0, d4                  ; 004676
        bra.s   $004682                 ; 004678
        cmpi.w  #31, d4                 ; 00467A
        bls.s   $004682                 ; 00467E
        moveq   #31, d4                 ; 004680
        bsr.w   $00457A                 ; 004682
