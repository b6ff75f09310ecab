; queue the request in D0
        org     $016010
        jsr     $6AA8.w                 ; 016010
