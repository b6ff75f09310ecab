; long +168 := $01C00000, then the screen-position test
        org     $0504AC
        move.l  #$01C00000, 168(a4)     ; 0504AC its low immediate word reads from $0504B0 as ORI.B #$A8,D0
        jsr     $6CBE.w                 ; 0504B4 screen-position test
