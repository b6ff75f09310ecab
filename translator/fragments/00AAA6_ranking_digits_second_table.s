; Digit rows of the second ranking table.
        org     $00AAA6
        lea     -$7FAC(a5), a2          ; 00AAA6
        lea     $6248(a5), a0           ; 00AAAA
        lea     -$7FAC(a5), a3          ; 00AAAE
        moveq   #0, d5                  ; 00AAB2
        btst    #0, -$7FA3(a5)          ; 00AAB4
        beq.s   $00AABE                 ; 00AABA
        moveq   #1, d5                  ; 00AABC
        bsr.w   $00AC12                 ; 00AABE
