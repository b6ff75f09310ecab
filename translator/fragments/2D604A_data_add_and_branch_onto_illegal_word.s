; banked data: read as code from $2D604A the words give an add of $20 to D7.b, a branch to $2D60C0
; and an illegal word there
        org     $2D604A
        .word   $0607                   ; 2D604A ADDI.B #$20,D7
        .word   $0020                   ; 2D604C
        .word   $6070                   ; 2D604E BRA.S $2D60C0
        filler  112                     ; 2D6050
        .word   $4AFC                   ; 2D60C0 illegal
