; handler $02397E: the fade of $023AC6
        org     $023978
        move.l  #$0002397E, (a4)        ; 023978
        bsr.w   $023AC6                 ; 02397E
