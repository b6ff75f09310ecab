; end of the second kind of fade task: palette bank bit 2 marked, the period
; byte set to $FF and the handler that frees the task installed
        org     $004C66
        ori.b   #$04, $2787(a5)         ; 004C66 its words $0004 $2787 read from $004C68 as ORI.B #$87,D4
        move.b  #$FF, 32(a4)            ; 004C6C
        move.l  #$00004C7A, (a4)        ; 004C72
        rts                             ; 004C78
