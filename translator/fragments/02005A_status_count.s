; status count byte A5+$2788 stepped before the side labels
        org     $02005A
        addq.b  #1, $2788(a5)           ; 02005A
