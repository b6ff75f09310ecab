; child that follows its parent until the parent cancels it or is hit; then its finishing animation
        org     $040B2A
        movea.l 132(a4), a0             ; 040B2A
        btst    #2, 226(a0)             ; 040B2E
        bne.w   $040B4A                 ; 040B34
        tst.b   209(a0)                 ; 040B38
        bmi.w   $040B4A                 ; 040B3C
        jsr     $0001A864.l             ; 040B40
        bra.w   $03FC74                 ; 040B46
        move.w  216(a4), 114(a4)        ; 040B4A
        jsr     $4D50.l                 ; 040B50
