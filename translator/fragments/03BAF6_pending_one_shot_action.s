; the buttons at A3+121 taken and the pending one-shot action run
        org     $03BAF6
        move.b  121(a3), 420(a4)        ; 03BAF6
        move.b  #1, 442(a4)             ; 03BAFC
        jsr     $14A3C.l                ; 03BB02 pending one-shot action
