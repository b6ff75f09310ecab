; request $10, then D0, D1 and A0 kept on the stack around the request $47
        org     $060002
        move.w  #$0010, d0              ; 060002
        jsr     $6AA8.w                 ; 060006 request
        movem.l d0-d1/a0, -(a7)         ; 06000A
