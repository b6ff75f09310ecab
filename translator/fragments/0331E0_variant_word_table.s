; table of 21 action variant words (read as code they are bit clears through
; A0-A3), then the state-code call that follows it
        org     $0331E0
        .word   $0190                   ; 0331E0 bclr d0, (a0) when run
        .word   $0190                   ; 0331E2
        .word   $0192                   ; 0331E4 bclr d0, (a2) when run
        .word   $0191                   ; 0331E6 bclr d0, (a1) when run
        .word   $0193                   ; 0331E8 bclr d0, (a3) when run
        .word   $0191                   ; 0331EA
        .word   $0193                   ; 0331EC
        .word   $0191                   ; 0331EE
        .word   $0193                   ; 0331F0
        .word   $0191                   ; 0331F2
        .word   $0193                   ; 0331F4
        .word   $0191                   ; 0331F6
        .word   $0193                   ; 0331F8
        .word   $0191                   ; 0331FA
        .word   $0193                   ; 0331FC
        .word   $0191                   ; 0331FE
        .word   $0191                   ; 033200
        .word   $0193                   ; 033202
        .word   $0193                   ; 033204
        .word   $0191                   ; 033206
        .word   $0193                   ; 033208
        jsr     $1AB70.l                ; 03320A state code
