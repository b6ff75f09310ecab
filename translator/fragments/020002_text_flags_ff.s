; text writer flags := $FF
        org     $020002
        move.b  #$FF, $6054(a5)         ; 020002
        rts                             ; 020008
